// Stand-ins for the office screens' renderers until the ledger, supplier
// and fax screens that own them are built: they draw nothing, so their
// elements show the screen's picture.
#include "office/renderers.h"

void draw_balance_page(ScreenElement&) {}
void describe_supplier(ScreenElement&) {}
void render_fax(ScreenElement&) {}
