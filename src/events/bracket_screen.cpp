/*
 * Lays out and styles the tournament bracket screen. It places the eight entrant labels, the six
 * labels the playback reveals, and the 24 lines joining them, all in twips. The lines are built
 * pair by pair, so their numbering follows the bracket: 4 lines per match, 16 for the
 * quarter-finals, then 8 for the semi-finals. Key presses are forwarded to bracketkey.
 */
#include "events/bracket_screen.h"

#include "events/tournament_playback.h"
#include "game/game.h"

namespace events {

namespace {

// The three columns of the bracket, their labels' size, and the top of each
// label: entrants, semi-finalists, finalists.
constexpr int kColumns[] = {105, 4305, 8190};
// The width is shared by all three columns, and the bar joining each pair sits in the gap after
// it.
constexpr int kLabelWidth = 3585, kLabelHeight = 435;
constexpr int kEntrantTops[] = {1260, 1890, 2625, 3255, 3990, 4620, 5355, 5985};
constexpr int kSemiFinalistTops[] = {1575, 2940, 4305, 5670};
constexpr int kFinalistTops[] = {2205, 5040};

// Vertical centre of a label, used so lines meet labels at mid-height; 435/2 rounds down to 217,
// so a top of 1260 gives 1477.
constexpr int middle(int top) { return top + kLabelHeight / 2; }

}  // namespace

BracketScreen::BracketScreen(game::Game& game) : ui::Screen(game.desktop, "Form24") {
    ui::placeTwips({
        {heading, 105, 210, 11670, 540},
        {commentary, 105, 6510, 11670, 1380},
        {prompt, 105, 7980, 11670, 540},
    });
    for (int k = 1; k <= kEntrants; ++k)
        entrant(k).name.placeTwips(kColumns[0], kEntrantTops[k - 1], kLabelWidth, kLabelHeight);
    for (int k = 1; k <= kRevealed; ++k) {
        // Reveals 1 to 4 are the semi-finalists in column 1, and 5 and 6 are the finalists in
        // column 2, indexed from 0 by k - 5.
        const bool semi = k <= 4;
        revealed(k).placeTwips(kColumns[semi ? 1 : 2], semi ? kSemiFinalistTops[k - 1] : kFinalistTops[k - 5],
                               kLabelWidth, kLabelHeight);
    }
    // Each pair: a stub from each man's label, a bar joining the stubs, and a
    // stub from the bar to his winner's label.
    int line = 1;
    auto join = [&](int column, int topA, int topB, int winnerTop) {
        const int right = kColumns[column] + kLabelWidth, next = kColumns[column + 1];
        // The bar stands midway in the gap, e.g. column 0: right 3690, next 4305, bar 3997.
        const int bar = (right + next) / 2;
        bracketLine(line++).betweenTwips(right, middle(topA), bar, middle(topA));
        bracketLine(line++).betweenTwips(right, middle(topB), bar, middle(topB));
        bracketLine(line++).betweenTwips(bar, middle(topA), bar, middle(topB));
        bracketLine(line++).betweenTwips(bar, middle(winnerTop), next, middle(winnerTop));
    };
    for (int k = 0; k < 4; ++k) join(0, kEntrantTops[2 * k], kEntrantTops[2 * k + 1], kSemiFinalistTops[k]);
    for (int k = 0; k < 2; ++k) join(1, kSemiFinalistTops[2 * k], kSemiFinalistTops[2 * k + 1], kFinalistTops[k]);

    namespace points = ui::style::points;
    ui::style::menuEntry(heading, points::button);
    heading.align = ui::Align::Right;
    auto bracketLabel = [](ui::Label& l) {
        ui::style::boxedCaption(l, points::body, ui::colour::blue);
        l.font.bold = true;
    };
    for (int k = 1; k <= kEntrants; ++k) bracketLabel(entrant(k).name);
    for (int k = 1; k <= kRevealed; ++k) bracketLabel(revealed(k));
    ui::style::menuEntry(commentary, points::subheading, ui::colour::lightGrey);
    commentary.foreColour = ui::colour::black;
    commentary.wordWrap = true;
    ui::style::boxedCaption(prompt, points::entry);

    // The handler captures game by reference, so the game must outlive this screen.
    onKeyDown = [&game](ui::Key key) { bracketkey(game, key); };
}

}  // namespace events
