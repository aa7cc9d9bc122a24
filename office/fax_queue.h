// Posting letters: the mailbox's eviction rule and the thirteen builders
// that capture, at posting time, what each kind of letter will say.
#pragma once
#include <cstdint>

#include "world/faxes.h"

enum FaxKind : int32_t {
    kFaxWelcome = 1,
    kFaxOverdraft = 2,
    kFaxSponsorRaise = 3,
    kFaxSponsorOffer = 4,
    kFaxSponsorEnd = 5,
    kFaxBankWarningLetter = 6,
    kFaxRetirement = 7,
    kFaxSupplierOffer = 8,
    kFaxSupplierTermination = 9,
    kFaxSupplierExpiry = 10,
    kFaxDriverApplication = 11,
    kFaxDriverShortage = 12,
    kFaxMissingChiefs = 13,
};
constexpr int32_t kFaxKinds = 13;

// Posts a letter of kind 1..13 about the parameter (a sponsor, supplier or
// driver index, the empty seats, or 0): the oldest letter not kept (or the
// oldest when all are kept) makes room in a full mailbox; the arrival
// words count it. A kind outside 1..13 changes nothing.
void post_fax(int32_t kind, int32_t parameter);
// A new player's mailbox: cleared, then the welcome letter.
void reset_fax_queue();
// Text 0 of a supplier letter from its category (value 3): "Engines",
// "Tyres", "Fuels", "Materials"; another category leaves it.
void set_supplier_category_name(FaxRecord& fax);
