#pragma once
// One row of a table of wrestlers: the name, then the draw value,
// entertainment, weekly wages and value columns. The roster and the other
// promotions' rosters show ten of them.
#include "state/value.h"
#include "ui/screen.h"

namespace roster {

struct WrestlerRow {
    // Row k's labels are "wrestlerk", "popk", "entk", "wagesk" and "valuek".
    WrestlerRow(ui::Screen& s, int k)
        : name(s, "wrestler" + state::text(k)),
          pop(s, "pop" + state::text(k)),
          ent(s, "ent" + state::text(k)),
          wages(s, "wages" + state::text(k)),
          value(s, "value" + state::text(k)) {}

    ui::Label name, pop, ent, wages, value;
};

}  // namespace roster
