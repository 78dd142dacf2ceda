/*
 * Lays out the title history screen and holds each belt's record holder, record length and current
 * reign. The constructor places the heading, the history list, the record line and two command
 * labels, wiring vacateTitle to vacatetitle and back to closehistory. recordHolder, recordLength
 * and currentreign map a belt from 1 to 6 onto one of six string fields through ofBelt.
 */
#include "titles/title_history_screen.h"

#include <stdexcept>

#include "game/game.h"
#include "state/value.h"
#include "titles/title_history.h"
#include "titles/title_records.h"
#include "ui/style.h"

namespace titles {

namespace {

// The array reference fixes the list at kBelts entries, so a list of another length will not
// compile. A belt outside 1 to 6 throws std::out_of_range before indexing.
template <class T>
T& ofBelt(int belt, T* (&fields)[kBelts]) {
    if (belt < 1 || belt > kBelts) throw std::out_of_range("no belt " + state::text(belt));
    return *fields[belt - 1];
}

}  // namespace

TitleHistoryScreen::TitleHistoryScreen(game::Game& game) : ui::Screen(game.desktop, "Form5") {
    namespace style = ui::style;
    heading.placeTwips(0, 105, 9135, 540);
    style::boxedCaption(heading, style::points::entry);
    historyList.placeTwips(1365, 840, 9135, 4815);
    historyList.font.points = style::points::caption;
    recordReignCaption.placeTwips(1365, 5880, 2415, 465);
    style::boxedCaption(recordReignCaption);
    // Starts where the record caption ends (1365 + 2415 = 3780) and reaches 10500, the same right
    // edge as the full-width rows (1365 + 9135).
    recordreign.placeTwips(3780, 5880, 6720, 465);
    style::boxedCaption(recordreign, style::points::caption, ui::colour::white);
    recordreign.foreColour = ui::colour::black;
    recordreign.border = true;
    vacateTitle.placeTwips(1365, 6720, 9135, 540);
    style::boxedCaption(vacateTitle, style::points::entry, ui::colour::blue);
    back.placeTwips(1365, 7560, 9135, 540);
    style::boxedCaption(back, style::points::entry, ui::colour::blue);

    vacateTitle.onClick = [&game] { vacatetitle(game); };
    back.onClick = [&game] { closehistory(game); };
}

std::string& TitleHistoryScreen::recordHolder(int belt) {
    std::string* fields[] = {&belt1holder, &belt2holder, &belt3holder, &belt4holder, &belt5holder, &belt6holder};
    return ofBelt(belt, fields);
}

std::string& TitleHistoryScreen::recordLength(int belt) {
    std::string* fields[] = {&belt1length, &belt2length, &belt3length, &belt4length, &belt5length, &belt6length};
    return ofBelt(belt, fields);
}

std::string& TitleHistoryScreen::currentreign(int belt) {
    std::string* fields[] = {&currentreign1, &currentreign2, &currentreign3,
                             &currentreign4, &currentreign5, &currentreign6};
    return ofBelt(belt, fields);
}

}  // namespace titles
