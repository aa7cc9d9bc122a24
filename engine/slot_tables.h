// Slots: how a lower folder calls up into the folders above it. A slot
// table is a plain record (or array) of function pointers, one per call,
// grouped by what the calls are about; the folder that owns the work fills
// its slots once at start-up (install_game_hooks) and an empty slot is null.
// Every call goes through call_service / ask_service: an empty slot traces
// "<table>.<slot> not installed" the first time it is called in a run and
// gives the caller's neutral answer, so nothing upward fails silently.
//
// game/slot_tables.cpp describes every table by name; the program's empty
// slots are checked against its list of the slots left empty.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Traces "slot <table>.<slot> not installed" once per run (the trace that
// opens forgets what was traced).
void trace_empty_slot(const char* table, const char* slot);

// Runs the slot, or traces the empty slot once.
template <typename... Args, typename... Given>
void call_service(const char* table, void (*service)(Args...), const char* slot, Given&&... args) {
    if (service != nullptr)
        service(std::forward<Given>(args)...);
    else
        trace_empty_slot(table, slot);
}

// The same for a slot that answers: an empty slot gives the fallback.
template <typename Result, typename... Args, typename... Given>
Result ask_service(const char* table, Result (*service)(Args...), const char* slot,
                   std::type_identity_t<Result> fallback, Given&&... args) {
    if (service != nullptr) return service(std::forward<Given>(args)...);
    trace_empty_slot(table, slot);
    return fallback;
}

// Whether the slot is filled; an empty one is traced once. For work that
// needs several slots, or that answers otherwise when one is empty.
template <typename Slot>
bool check_slot(const char* table, Slot service, const char* slot) {
    if (service != nullptr) return true;
    trace_empty_slot(table, slot);
    return false;
}

// --- Describing the tables, for the check of the program's empty slots. ---

// A slot's name and its place in the table. A place marked unused is no
// start-up slot and stays empty once the hooks are installed: no caller
// reaches it, or the running screen fills it while it shows.
struct SlotName {
    const char* name;
    size_t offset;
    bool unused = false;
};
#define SLOT_NAME(Table, slot) SlotName{#slot, offsetof(Table, slot)}

struct SlotTable {
    std::string name;
    const void* base;
    size_t size;
    std::vector<SlotName> slots;
};

using AnySlot = void (*)();

// A record of slots, every one named: the count must cover the record.
template <typename Table, size_t N>
SlotTable describe_slot_table(const char* name, const Table& table, const SlotName (&slots)[N]) {
    static_assert(sizeof(Table) == N * sizeof(AnySlot),
                  "a slot table holds only function pointers and its description names every one");
    return SlotTable{name, &table, sizeof(Table), std::vector<SlotName>(slots, slots + N)};
}

// An array of slots named by index (the names live with the array's enum).
template <typename Slot, size_t N>
SlotTable describe_slot_array(const char* name, Slot (&slots)[N], const char* (*slot_name)(int32_t index)) {
    static_assert(sizeof(Slot) == sizeof(AnySlot), "a slot array holds only function pointers");
    SlotTable t{name, slots, sizeof(slots), {}};
    for (size_t i = 0; i < N; ++i) t.slots.push_back({slot_name(static_cast<int32_t>(i)), i * sizeof(AnySlot)});
    return t;
}

bool slot_filled(const SlotTable& table, const SlotName& slot);
// "<table>.<slot>".
std::string slot_key(const SlotTable& table, const SlotName& slot);

// What is wrong with the tables against the list of slots left empty, one line
// each: an empty slot not listed, a listed slot that is filled, a filled
// unused place, a listed name no table has, a description that misses or
// repeats a slot.
std::vector<std::string> check_slot_tables(const std::vector<SlotTable>& tables,
                                           std::span<const std::string_view> left_empty);
