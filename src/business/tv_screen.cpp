#include "business/tv_screen.h"

#include <stdexcept>
#include <string>

#include "business/ratings_records.h"
#include "game/game.h"
#include "shell/settings.h"
#include "state/value.h"
#include "ui/style.h"

namespace business {

namespace {

namespace points = ui::style::points;

void headingBox(ui::Label& l, int x, int y, int w, int h) {
    l.place(x, y, w, h);
    ui::style::boxedCaption(l, points::body, ui::colour::blue);
    l.font.bold = true;
}

void valueBox(ui::Label& l, int x, int y, int w, int h, ui::Colour back = ui::colour::white) {
    l.place(x, y, w, h);
    ui::style::menuEntry(l, points::body, back);
    l.foreColour = ui::colour::black;
}

}  // namespace

TvScreen::TvScreen(game::Game& game) : ui::Screen(game.desktop, "Form12") {
    heading.place(24, 16, 160, 56);
    ui::style::menuEntry(heading, points::large);

    headingBox(headToHeadHeading, 112, 96, 800, 36);
    headingBox(leftShowHeading, 112, 144, 300, 36);
    valueBox(rawrating, 412, 144, 88, 36);
    headingBox(rightShowHeading, 524, 144, 300, 36);
    valueBox(nitrorating, 824, 144, 88, 36);
    valueBox(fromwhen, 112, 186, 800, 30, ui::colour::lightGrey);
    headingBox(leadCaption, 112, 230, 400, 36);
    valueBox(inarow, 512, 230, 88, 36);

    headingBox(recordsHeading, 112, 300, 800, 36);
    headingBox(highestCaption, 112, 348, 300, 36);
    valueBox(highest, 412, 348, 88, 36);
    headingBox(lowestCaption, 524, 348, 300, 36);
    valueBox(lowest, 824, 348, 88, 36);
    headingBox(longestLeadCaption, 112, 392, 400, 36);
    valueBox(show2, 512, 392, 200, 36);

    headingBox(productionHeading, 112, 462, 800, 36);
    headingBox(qualityCaption, 112, 512, 200, 44);
    for (int k = 1; k <= kQualities; ++k) {
        valueBox(qualityButton(k), 324 + 118 * (k - 1), 512, 110, 44);
        qualityButton(k).onClick = [&game, k] { choosequality(game, k); };
    }

    back.place(362, 640, 300, 52);
    ui::style::menuEntry(back, points::button);
    back.onClick = [&game] {
        game.main.show();
        game.tv.hide();
    };
}

void opentv(game::Game& game) {
    auto& tv = game.tv;
    showlongestlead(game);
    const auto& info = game.world.info;
    const std::string own = shell::settings::read(info, shell::settings::mondayShowInRatings);
    const std::string rival = shell::settings::read(info, shell::settings::rivalMondayShow);
    const bool first = shell::settings::read(info, shell::settings::profile) == "1";
    tv.leftShowHeading.caption = first ? own : rival;
    tv.rightShowHeading.caption = first ? rival : own;
    tv.show();
    game.main.hide();
}

void choosequality(game::Game& game, int k) {
    auto& tv = game.tv;
    tv.quality = state::text(k);
    for (int b = 1; b <= TvScreen::kQualities; ++b)
        tv.qualityButton(b).backColour = b == k ? ui::colour::yellow : ui::colour::white;
}

}  // namespace business
