/*
 * Checks the program's slot tables, records of function pointers described by name and byte
 * offset, against the list of slots meant to stay empty, and traces an empty slot the first time
 * it is called. slot_filled reads the pointer stored at a slot's offset; check_slot_tables uses it
 * with slot_key to collect one message per problem, so every problem is reported in one pass
 * rather than stopping at the first.
 */
#include "engine/slot_tables.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/trace.h"

void trace_empty_slot(const char* table, const char* slot) {
    // The key is the full "<table>.<slot>" text, so the same slot name in two tables is traced on
    // its own for each.
    const std::string key = std::string(table) + "." + slot;
    if (plat::trace_first(key)) plat::trace("slot", "%s not installed", key.c_str());
}

bool slot_filled(const SlotTable& table, const SlotName& slot) {
    AnySlot pointer = nullptr;
    // The pointer is copied out of the raw record at its byte offset rather than read through a
    // cast.
    std::memcpy(&pointer, static_cast<const char*>(table.base) + slot.offset, sizeof pointer);
    return pointer != nullptr;
}

std::string slot_key(const SlotTable& table, const SlotName& slot) { return table.name + "." + slot.name; }

std::vector<std::string> check_slot_tables(const std::vector<SlotTable>& tables,
                                           std::span<const std::string_view> left_empty) {
    std::vector<std::string> problems;
    // listed holds views into the caller's strings, which must outlive this call.
    std::set<std::string_view> listed(left_empty.begin(), left_empty.end());
    std::set<std::string> seen;
    for (const SlotTable& table : tables) {
        // Each slot of the record once, at a pointer's place.
        std::set<size_t> offsets;
        for (const SlotName& slot : table.slots) {
            // A slot is reported when its offset is off a pointer boundary, lies past the record,
            // or repeats an offset already seen in this table.
            if (slot.offset % sizeof(AnySlot) != 0 || slot.offset >= table.size || !offsets.insert(slot.offset).second)
                problems.push_back(slot_key(table, slot) + " is not a slot of its own in the table");
        }
        // On a 64-bit build, a 24-byte record of three pointers described by only two names gives
        // 16, not 24, and is reported.
        if (offsets.size() * sizeof(AnySlot) != table.size)
            problems.push_back(table.name + " has slots its description does not name");
        for (const SlotName& slot : table.slots) {
            const std::string key = slot_key(table, slot);
            seen.insert(key);
            const bool listed_empty = listed.count(key) != 0;
            // An unused place must be empty and unlisted; it is then skipped for the listing
            // check.
            if (slot.unused) {
                if (slot_filled(table, slot)) problems.push_back(key + " is filled at start-up but is no start-up slot");
                if (listed_empty) problems.push_back(key + " is listed but is no start-up slot");
                continue;
            }
            // A start-up slot must be filled exactly when it is not listed as left empty.
            if (!slot_filled(table, slot) && !listed_empty) problems.push_back(key + " is empty and not listed as left empty");
            if (slot_filled(table, slot) && listed_empty) problems.push_back(key + " is filled but listed as left empty");
        }
    }
    // A listed name that no described table produced is reported.
    for (std::string_view name : left_empty)
        if (seen.count(std::string(name)) == 0) problems.push_back(std::string(name) + " is listed but no table has it");
    return problems;
}
