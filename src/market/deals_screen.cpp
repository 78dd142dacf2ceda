/*
 * Lays out the deals screen: eight clickable offer rows, a word-wrapped question box with hidden
 * accept and reject buttons beside them, an OK bar, and a hidden push list over the same area.
 * Clicks hand the game to free functions (chooseoffer, acceptoffer, rejectoffer, closedeals). The
 * four offer columns are parallel vectors, and removeOffer keeps them aligned.
 */
#include "market/deals_screen.h"

#include "game/game.h"
#include "market/deals.h"
#include "ui/style.h"

namespace market {

namespace {

namespace points = ui::style::points;

}  // namespace

DealsScreen::DealsScreen(game::Game& game) : ui::Screen(game.desktop, "Form20") {
    heading.placeTwips(-945, 210, 9780, 540);
    ui::style::menuEntry(heading, points::entry);
    heading.align = ui::Align::Right;

    // Rows stand 525 twips apart from 1365, so row k's top is 1365 + 525(k - 1), and row 8 starts
    // at 5040. Each click handler captures its own 1-based k.
    for (int k = 1; k <= kRows; ++k) {
        ui::Label& row = space(k);
        row.placeTwips(630, 1365 + 525 * (k - 1), 4530, 435);
        ui::style::menuEntry(row, points::caption, ui::colour::white);
        row.foreColour = ui::colour::black;
        row.onClick = [&game, k] { chooseoffer(game, k); };
    }
    question.placeTwips(5355, 1365, 5790, 2010);
    ui::style::menuEntry(question, points::caption, ui::colour::white);
    question.foreColour = ui::colour::black;
    question.wordWrap = true;

    acceptOffer.placeTwips(5355, 3465, 5790, 435);
    rejectOffer.placeTwips(5355, 3990, 5790, 435);
    for (ui::Label* b : {&acceptOffer, &rejectOffer}) {
        ui::style::menuEntry(*b, points::entry, ui::colour::blue);
        b->visible = false;
    }
    ok.placeTwips(630, 6825, ui::grid::width, 540);
    ui::style::boxedCaption(ok, points::entry);

    pushList.placeTwips(630, 1050, ui::grid::width, 5280);
    pushList.font.points = points::entry;
    pushList.visible = false;

    acceptOffer.onClick = [&game] { acceptoffer(game); };
    rejectOffer.onClick = [&game] { rejectoffer(game); };
    ok.onClick = [&game] { closedeals(game); };
}

ui::Label& DealsScreen::space(int k) { return *rows_.at(ui::familyIndex(k, rows_.size())); }

// Scans rows 1 to 8 and returns the first one painted yellow, so if two rows are yellow the lower
// number wins.
int DealsScreen::chosen() const {
    for (int k = 1; k <= kRows; ++k)
        if (rows_[k - 1]->backColour == ui::colour::yellow) return k;
    return 0;
}

void DealsScreen::removeOffer(int k) {
    // An out-of-range k, negative included, leaves the columns unchanged, because each column is
    // checked against its own size.
    for (auto* column : {&names, &feds, &offers, &days})
        if (k >= 0 && k < static_cast<int>(column->size())) column->erase(column->begin() + k);
}

}  // namespace market
