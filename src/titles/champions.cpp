/*
 * Runs the champions screen and the way from it into a title history. showbeltnames fills the
 * heading and belt captions from the promotion settings, and openchampions calls it every time
 * before it hides the main screen. openhistory copies one belt's history, record and vacatable
 * flag into the history screen. It also stores the belt in vacatenum so that a later vacate acts
 * on that belt.
 */
#include "titles/champions.h"

#include "game/game.h"
#include "shell/settings.h"
#include "state/value.h"
#include "titles/champions_screen.h"
#include "titles/title_records.h"

namespace titles {

void showbeltnames(game::Game& game) {
    namespace settings = shell::settings;
    const auto& info = game.world.info;
    auto& c = game.champions;
    c.heading.caption = "Current " + settings::read(info, settings::promotionCode) + " Title Holders";
    for (int belt = 1; belt <= kBelts; ++belt)
        c.caption(belt).caption = settings::read(info, settings::beltCaption(belt));
}

void openchampions(game::Game& game) {
    showbeltnames(game);
    game.champions.show();
    game.main.hide();
}

void closechampions(game::Game& game) {
    game.main.show();
    game.champions.hide();
}

void openhistory(game::Game& game, int belt) {
    auto& c = game.champions;
    auto& h = game.titleHistory;
    c.vacatenum = state::text(belt);
    h.historyList.items = c.history(belt);
    h.historyList.index = -1;
    h.heading.caption = "History of " + beltname(game, belt);
    const std::string& length = h.recordLength(belt);
    h.recordreign.caption = h.recordHolder(belt);
    // A record length of "0" shows the holder text alone, with no day count.
    if (length != "0") h.recordreign.caption += " - " + length + " days";
    h.vacatable = c.holder(belt).caption == "Vacant" ? "no" : "yes";
    h.show();
    c.hide();
}

}  // namespace titles
