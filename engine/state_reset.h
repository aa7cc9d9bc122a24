// Putting a folder's globals back to the values the program starts with.
// Each folder has one reset routine (reset_<folder>_state) built from these;
// the tests call them in layer order so that every case starts clean.
#pragma once
#include <cstring>
#include <type_traits>

#include "engine/screen_element.h"

// An element's owned frames are freed before it is cleared, so that clearing
// loses no block.
void reset_to_zero(ScreenElement& e);

// A global without an initialiser back to zero (its value-initialised state).
template <class T>
void reset_to_zero(T& value) {
    if constexpr (std::is_array_v<T>) {
        for (auto& item : value) reset_to_zero(item);
    } else {
        value = T{};
    }
}

// The bytes of an initialised global as the program loaded it. Kept at
// start-up, before main: the globals kept are plain data with constant
// initialisers, set before any start-up code runs.
template <class T>
class StartValue {
    static_assert(std::is_trivially_copyable_v<T>, "only plain data can be put back byte for byte");

public:
    explicit StartValue(T& global) : m_global(global) { std::memcpy(m_bytes, &global, sizeof(T)); }
    void put_back() const { std::memcpy(&m_global, m_bytes, sizeof(T)); }

private:
    T& m_global;
    alignas(T) unsigned char m_bytes[sizeof(T)];
};
