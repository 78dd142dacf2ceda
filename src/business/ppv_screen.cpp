#include "business/ppv_screen.h"

#include <array>
#include <stdexcept>

#include "business/ppv_calendar.h"
#include "game/game.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "state/value.h"
#include "ui/style.h"

namespace business {

namespace {

struct Level {
    double price;
    const char* level;
    const char* begun;     // shown when bought, before the PPV's name
    const char* sentence;  // on the screen while it runs
};

constexpr std::array<Level, PpvScreen::kLevels> kLevelTable = {{
    {250000, "1", "Basic Promotion has now begun for ", "This Pay Per View is being given basic promotion."},
    {500000, "2", "Regular Promotion has now begun for ", "This Pay Per View is being given regular promotion."},
    {1000000, "5", "Extensive Promotion has now begun for ",
     "This Pay Per View is being given extensive promotion."},
}};

void leave(game::Game& game) {
    game.main.show();
    game.ppv.hide();
}

}  // namespace

PpvScreen::PpvScreen(game::Game& game) : ui::Screen(game.desktop, "Form25") {
    namespace points = ui::style::points;
    namespace grid = ui::grid;
    // The heading box, the promotion text, a button per level of promotion
    // ("OK" in the first one's place once bought) and "Back".
    const int button = grid::centred(grid::columnWidth(2)), buttonWidth = grid::columnWidth(2);
    ui::placeTwips({
        {heading, grid::left, grid::headingTop, grid::columnWidth(3), grid::rowHeight},
        {promointro, grid::left, grid::row(0), grid::width, 3 * grid::rowPitch + grid::rowHeight},
        {buyBasic, button, grid::row(5), buttonWidth, grid::rowHeight},
        {ok, button, grid::row(5), buttonWidth, grid::rowHeight},
        {buyRegular, button, grid::row(6), buttonWidth, grid::rowHeight},
        {buyExtensive, button, grid::row(7), buttonWidth, grid::rowHeight},
        {back, grid::centred(grid::columnWidth(3)), grid::closeTop, grid::columnWidth(3), grid::rowHeight},
    });
    ui::style::menuEntry(heading, points::large);
    ui::style::menuEntry(promointro, points::button, ui::colour::white);
    promointro.foreColour = ui::colour::black;
    promointro.wordWrap = true;
    for (int k = 1; k <= kLevels; ++k) {
        ui::style::menuEntry(levelButton(k), points::button);
        levelButton(k).onClick = [&game, k] { buypromotion(game, k); };
    }
    for (ui::Label* l : {&ok, &back}) ui::style::menuEntry(*l, points::button);
    ok.visible = false;
    ok.onClick = [&game] { leave(game); };
    back.onClick = [&game] { leave(game); };
    onKeyDown = [&game](ui::Key key) {
        if (key == ui::Key::Escape) leave(game);
    };
}

ui::Label& PpvScreen::levelButton(int k) {
    switch (k) {
    case 1: return buyBasic;
    case 2: return buyRegular;
    case 3: return buyExtensive;
    default: throw std::out_of_range("no promotion level button " + state::text(k));
    }
}

void openppv(game::Game& game) {
    auto& s = game.ppv;
    const auto& m = game.main;
    const bool bought = m.ppvpromotion != "n";
    s.ok.visible = bought;
    s.back.visible = !bought;
    for (int k = 1; k <= PpvScreen::kLevels; ++k) s.levelButton(k).visible = !bought;

    // The look-ahead steps a copy of the calendar; where it finds no PPV
    // Sunday (another profile, a damaged date) it stays on today.
    const shell::Calendar today = shell::calendarOf(game);
    const std::string profile = shell::settings::read(game.world.info, shell::settings::profile);
    shell::Calendar found = today;
    if (profile == "1" || profile == "2")
        found = shell::lookahead(game, [&profile](const shell::Calendar& c) { return isppvsunday(c, profile); })
                    .value_or(today);

    std::string intro = "The next Pay Per View is " + m.nextppv;
    // Today is a Sunday and the PPV Sunday found lies in this month.
    if (found.day == today.day && found.month == today.month)
        intro +=
            bought
                ? ". The date of this Pay Per View will be announced tomorrow. "
                : ". The date of this Pay Per View will be announced tomorrow. What level of promotion will you give it?";
    else
        intro += ", on " + found.month + " " + found.number +
                 (bought ? ". " : ". What level of promotion will you give this Pay Per View?");
    if (bought)
        for (const Level& l : kLevelTable)
            if (s.levelofpromotion == l.level) intro += l.sentence;
    s.promointro.caption = intro;

    s.show();
    game.main.hide();
}

void buypromotion(game::Game& game, int k) {
    const Level& l = kLevelTable.at(k - 1);
    shell::addtobalance(game, -l.price);
    game.ppv.levelofpromotion = l.level;
    game.dialogs.inform(l.begun + game.main.nextppv + ".");
    game.main.ppvpromotion = "y";
    leave(game);
}

}  // namespace business
