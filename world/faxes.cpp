/*
 * Keeps the mailbox as a packed run of letters that ends at the first slot whose kind is 0, at
 * most 40 letters. Removing one shifts the later letters down a place and empties the spare slot
 * 40 again.
 */
#include "world/faxes.h"

#include <cstring>

#include "world/game_clock.h"
#include "world/hub_words.h"


int32_t count_faxes() {
    int32_t n = 0;
    while (n < kMaxFaxes && g_faxes[n].kind != 0) ++n;
    return n;
}

int32_t last_fax_index() { return count_faxes() - 1; }

void clear_fax_record(FaxRecord& fax) {
    std::memset(&fax, 0, sizeof fax);
    fax.sender_class = 2;
    fax.date = g_date;
    for (int32_t& v : fax.value) v = kFaxValueNotSet;
}

void remove_fax(int32_t index) {
    if (index < 0 || index >= kMaxFaxes) return;
    // Copies slot i + 1 into slot i up to slot 39, so whatever slot 40 held lands in position 39.
    for (int32_t i = index; i < kMaxFaxes; ++i) g_faxes[i] = g_faxes[i + 1];
    // Slot 40 stays empty, whatever a loaded block held there.
    clear_fax_record(g_faxes[kMaxFaxes]);
    g_faxes[kMaxFaxes].kind = 0;
}

void clear_faxes() {
    for (FaxRecord& f : g_faxes) clear_fax_record(f);
    g_new_fax_count = 0;
    g_unread_fax = 0;
}
