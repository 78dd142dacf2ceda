#pragma once
// One match of tonight's card as the line-up and the results screens show it:
// what kind of match, then who meets whom or how it ended. Both screens stand
// the rows in the same places; rows 6 and 7 only a PPV shows.
#include "state/value.h"
#include "ui/screen.h"
#include "ui/style.h"

namespace booking {

struct MatchRow {
    // Match k's labels are "matchtypek" and "matchk".
    MatchRow(ui::Screen& s, int k) : matchtype(s, "matchtype" + state::text(k)), match(s, "match" + state::text(k)) {
        matchtype.placeTwips(ui::grid::left, 840 + 945 * (k - 1), ui::grid::width, 330);
        match.placeTwips(ui::grid::left, 1155 + 945 * (k - 1), ui::grid::width, 435);
        ui::setVisible({&matchtype, &match}, k <= 5);
    }

    ui::Label matchtype, match;
};

}  // namespace booking
