// Where the bank's hall, its credit desk, the balance sheet and the choice
// between bank and sponsors put their buttons, fields and rows: the screens
// place hotspots and texts from these and the resource builder draws the
// pictures to them.
#pragma once
#include <cstdint>

namespace bank_layout {

struct Rect {
    int32_t x1, y1, x2, y2;   // inclusive
};
struct Point {
    int32_t x, y;
};

// --- the hall -------------------------------------------------------------------------------
constexpr Rect kCounter = {255, 154, 396, 406};         // the clerk's window: opens the desk
constexpr Rect kHallLeave = {429, 432, 530, 452};
constexpr Rect kHallDesk = {534, 432, 635, 452};
// The clerk behind the counter's window (4 frames: waiting, looking up, stamping, handing over).
constexpr Point kClerk = {224, 153};
constexpr int32_t kClerkWidth = 204, kClerkHeight = 112;
// A customer on the bench reading a paper (3 frames, shown at random).
constexpr Point kCustomer = {57, 195};
constexpr int32_t kCustomerWidth = 72, kCustomerHeight = 96;
// The wall clock above the counter, its second hand going round (12 frames).
constexpr Point kClock = {300, 40};
constexpr int32_t kClockSize = 44;
// The queue's number board by the exchange window, counting on (12 frames).
constexpr Point kQueueBoard = {478, 384};
constexpr int32_t kQueueBoardWidth = 44, kQueueBoardHeight = 44;
// The cleaner's floor polisher by the left plant, its brush turning (12 frames).
constexpr Point kPolisher = {193, 423};
constexpr int32_t kPolisherWidth = 40, kPolisherHeight = 44;
// Something a customer dropped on the floor (7 kinds), at a place of its own each visit.
constexpr int32_t kDroppedLeftMost = 236, kDroppedRightMost = 389, kDroppedY = 420;
constexpr int32_t kDroppedWidth = 24, kDroppedHeight = 12, kDroppedKinds = 7;

// --- the credit desk (the panel over the hall) ----------------------------------------------
constexpr Rect kPanel = {96, 7, 547, 428};   // 452 x 422
constexpr Rect kDeskLeave = {431, 401, 532, 422};
constexpr Rect kDeskBalance = {110, 401, 211, 422};
constexpr Rect kNewCredit = {307, 354, 408, 375};
constexpr Rect kTakeCredit = {410, 354, 511, 375};
constexpr Rect kAmountUp = {166, 315, 182, 331};
constexpr Rect kAmountDown = {186, 315, 202, 331};
constexpr Rect kPeriodUp = {166, 343, 182, 359};
constexpr Rect kPeriodDown = {186, 343, 202, 359};
constexpr Rect kAmountUpLarge = {130, 315, 158, 331};
constexpr Rect kRowsUp = {124, 148, 136, 159};
constexpr Rect kRowsDown = {124, 232, 136, 243};
constexpr Rect kScrollTrack = {124, 162, 136, 229};
// The credit rows' scroll bar in its track: its thumb is as wide.
constexpr Point kScrollBar = {127, 162};
constexpr int32_t kScrollBarWidth = 7;
constexpr Point kDeskDate = {437, 23};
// The desk's boxes: the account, the credits held and their totals, the new
// credit with its amount and period fields.
constexpr Rect kAccountBox = {102, 58, 540, 100};
constexpr Rect kCreditsBox = {120, 146, 540, 244};
constexpr Rect kCreditTotalsBox = {102, 246, 540, 264};
constexpr Rect kNewCreditBox = {102, 284, 540, 392};
constexpr Rect kAmountField = {206, 316, 290, 330};
constexpr Rect kPeriodField = {206, 344, 250, 358};
constexpr int32_t kDateWidth = 88;

// Labels and fields of the desk (left ends).
constexpr Point kBalanceLabel = {107, 66}, kMoney = {173, 66};
constexpr Point kExpensesLabel = {325, 66}, kExpenses = {433, 66};
constexpr Point kTakingsLabel = {325, 87}, kTakings = {433, 87};
constexpr int32_t kListHeadY = 152;
constexpr int32_t kListHeadX[5] = {142, 212, 292, 363, 425};
constexpr const char* kListHeads[5] = {"Credit", "Balance", "Validity", "Interest", "Monthly charges"};
constexpr int32_t kRowY0 = 166, kRowStep = 27;
constexpr int32_t kRowFieldX[5] = {144, 219, 296, 367, 435};   // amount, remaining, months, interest, charge
constexpr Point kMonthsLabel = {329, 0};                        // y of the row
constexpr Point kRemainingLabel = {118, 251}, kRemaining = {213, 251};
constexpr Point kChargesLabel = {310, 251}, kCharges = {427, 251};
constexpr Point kAmountLabel = {124, 303}, kAmount = {210, 320};
constexpr Point kPeriodLabel = {124, 348}, kPeriod = {210, 348}, kYearsLabel = {257, 348};
constexpr Point kInterestLabel = {354, 290}, kInterest = {439, 290};
constexpr Point kMonthlyLabel = {354, 330}, kMonthly = {439, 330};
constexpr Point kClassPicture = {297, 287};
constexpr int32_t kClassWidth = 48, kClassHeight = 36;
constexpr int32_t kButtonWidth = 102, kButtonHeight = 22;

// --- the balance sheet -----------------------------------------------------------------------
constexpr int32_t kIncomeLabelX = 211, kIncomeValueRight = 390;
constexpr int32_t kExpenseLabelX = 420, kExpenseValueRight = 583;
constexpr int32_t kIncomeRowY[3] = {98, 119, 140};
constexpr int32_t kSponsorRowY0 = 161, kSponsorRowStep = 10;
constexpr int32_t kExpenseRowY[17] = {98, 119, 140, 150, 181, 191, 201, 211, 221, 231, 241, 262, 272, 282, 303, 313, 323};
constexpr Point kDeficit = {313, 343}, kSurplus = {506, 344};
constexpr int32_t kTotalsY = 366;
// The page list: the income rows' hotspots (ids 6..8) and the expense rows' (9..25).
constexpr Rect kIncomeRows = {209, 97, 393, 149};
constexpr int32_t kIncomeRowPitch = 21;
constexpr int32_t kExpenseRowsX1 = 418, kExpenseRowsX2 = 586;
// The detail page's area, its origin (element + (2, 22)) and its scroll arrows.
constexpr Rect kPageArea = {10, 170, 166, 390};
constexpr Point kPageOrigin = {kPageArea.x1 + 2, kPageArea.y1 + 22};
constexpr int32_t kPageRows = 13;   // rows 0..13 of the window are drawn
constexpr int32_t kPageRowHeight = 10;
constexpr int32_t kPageColumn = 10;
constexpr int32_t kPageAmountRight = kPageArea.x2 - 4;
constexpr Rect kPageUp = {169, 192, 186, 209};
constexpr Rect kPageDown = {169, 354, 186, 371};
constexpr Rect kSheetClose = {491, 401, 592, 422};
constexpr Rect kSheetBack = {388, 401, 489, 422};
constexpr Rect kSheetBank = {269, 401, 370, 422};
constexpr Point kSheetDate = {540, 20};
// The calculator beside the ledger: its display shows the sheet's result.
constexpr Rect kCalculatorDisplay = {38, 40, 127, 61};

// --- the choice between the bank and the sponsors ------------------------------------------
constexpr Rect kChoiceConfirm = {388, 272, 489, 293};
constexpr Rect kChoiceCancel = {265, 272, 366, 293};
constexpr Rect kChoiceBank = {286, 244, 374, 255};
constexpr Rect kChoiceSponsors = {383, 244, 471, 255};
constexpr Point kChoiceDate = {276, 120};
constexpr Rect kChoiceCard = {250, 110, 506, 306};

} // namespace bank_layout
