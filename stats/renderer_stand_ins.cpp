// Stand-in for the statistics page renderer until the statistics screens
// are built: it draws nothing, so the element shows the screen's picture.
#include "stats/renderers.h"

void draw_stats_page(ScreenElement&) {}
