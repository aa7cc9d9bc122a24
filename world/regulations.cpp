#include "world/regulations.h"

#include <algorithm>
#include <iterator>

#include "platform/trace.h"

namespace {

constexpr int32_t kNewGameLength[kDesignClasses] = {880, 950, 2310, 770, 490, 3150, 1830, 640, 800};
constexpr int32_t kNewGameWidth[kDesignClasses] = {390, 1440, 690, 410, 550, 1440, 1420, 990, 1010};
constexpr int32_t kNewGameHeight[kDesignClasses] = {490, 270, 660, 510, 480, 250, 950, 820, 780};

} // namespace

int32_t g_max_length[kDesignClasses] = {880, 950, 2310, 770, 490, 3150, 1830, 640, 800};
int32_t g_max_width[kDesignClasses] = {390, 1440, 690, 410, 550, 1440, 1420, 990, 1010};
int32_t g_max_height[kDesignClasses] = {490, 270, 660, 510, 480, 250, 950, 820, 780};
int32_t g_min_weight = kNewGameMinWeight;
int32_t g_rule_changed[kRuleChangeWords] = {};

void reset_regulations() {
    std::copy(std::begin(kNewGameLength), std::end(kNewGameLength), std::begin(g_max_length));
    std::copy(std::begin(kNewGameWidth), std::end(kNewGameWidth), std::begin(g_max_width));
    std::copy(std::begin(kNewGameHeight), std::end(kNewGameHeight), std::begin(g_max_height));
    g_min_weight = kNewGameMinWeight;
    std::fill(std::begin(g_rule_changed), std::end(g_rule_changed), 0);
}

void apply_regulation_changes() {
    plat::trace("regulations", "yearly change (stand-in)");
}
