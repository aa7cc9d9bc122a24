// The number behind a named value, for traces, tables indexed by it and the
// few places that count through the values (the weather's steps).
#pragma once
#include <type_traits>

template <typename E>
constexpr std::underlying_type_t<E> number_of(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}
