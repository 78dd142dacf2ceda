/*
 * Builds the feud screen: five slots stacked 1260 twips apart, each a clickable heading over a
 * white frame that its heat bar covers, plus four buttons along the bottom. slot(n) bundles
 * references to one slot's heading, members and bar, so callers write through it to the screen's
 * own fields.
 */
#include "feuds/feud_screen.h"

#include <algorithm>
#include <stdexcept>

#include "feuds/feud_slots.h"
#include "game/game.h"
#include "roster/roster_screen.h"
#include "state/value.h"
#include "ui/style.h"

namespace feuds {

namespace {

constexpr int kBarHeight = 540;

void button(ui::Label& l, int left, int top) {
    l.placeTwips(left, top, 4845, 540);
    ui::style::boxedCaption(l, ui::style::points::entry);
}

}  // namespace

// A new bar starts filled, borderless, rising and 15 twips wide, so a fresh feud's bar shows as a
// sliver.
HeatBar::HeatBar(ui::Screen& s, std::string name, int left, int top)
    : ui::Shape(s, std::move(name)), left_(left), top_(top) {
    filled = true;
    borderWidth = 0;
    setColour(kRising);
    setWidth(15);
}

// width_ keeps the full value, so the heat can count past the frame; only the drawn width is
// clamped. A heat of 12000 is kept but drawn kFrameWidth wide.
void HeatBar::setWidth(int twips) {
    width_ = twips;
    // Drawn inside its frame, so that a width loaded from a save cannot
    // overflow the layout.
    placeTwips(left_, top_, std::clamp(twips, 0, kFrameWidth), kBarHeight);
}

FeudScreen::FeudScreen(game::Game& game) : ui::Screen(game.desktop, "Form11") {
    title.placeTwips(0, 105, 5160, 540);
    ui::style::menuEntry(title);
    title.align = ui::Align::Right;

    ui::Label* frames[] = {&slot1Frame, &slot2Frame, &slot3Frame, &slot4Frame, &slot5Frame};
    for (int n = 1; n <= kSlots; ++n) {
        Slot s = slot(n);
        // Each heading sits 525 twips above its frame, and the frame's top matches the heat bar's
        // top given in the header.
        s.heading.placeTwips(735, 735 + 1260 * (n - 1), kFrameWidth, 540);
        ui::style::boxedCaption(s.heading, ui::style::points::entry, ui::colour::blue);
        // n is captured by value, so each heading ends its own slot rather than the loop's last
        // one.
        s.heading.onClick = [&game, n] { endfeud(game, n); };
        ui::Label& frame = *frames[n - 1];
        frame.placeTwips(735, 1260 + 1260 * (n - 1), kFrameWidth, kBarHeight);
        frame.transparent = false;
        frame.backColour = ui::colour::white;
        frame.border = true;
    }
    // Only the second frame ends its feud; the others take no click.
    slot2Frame.onClick = [&game] { endfeud(game, 2); };

    button(heading, 735, 7245);
    button(newTagFeud, 735, 7875);
    button(endFeud, 6405, 7245);
    button(back, 6405, 7875);
    // "heading" is the "New Singles Feud" button.
    heading.onClick = [&game] { startfeud(game, 2); };
    newTagFeud.onClick = [&game] { startfeud(game, 4); };
    endFeud.onClick = [&game] { game.dialogs.inform("Click on a feud to end."); };
    back.onClick = [&game] {
        game.main.show();
        game.feuds.hide();
    };
}

FeudScreen::Slot FeudScreen::slot(int n) {
    switch (n) {
    case 1: return {feudheading1, feud1a, feud1b, feud1c, feud1d, heat1};
    case 2: return {feudheading2, feud2a, feud2b, feud2c, feud2d, heat2};
    case 3: return {feudheading3, feud3a, feud3b, feud3c, feud3d, heat3};
    case 4: return {feudheading4, feud4a, feud4b, feud4c, feud4d, heat4};
    case 5: return {feudheading5, feud5a, feud5b, feud5c, feud5d, heat5};
    }
    throw std::out_of_range("no feud slot " + state::text(n));
}

}  // namespace feuds
