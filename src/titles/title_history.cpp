/*
 * Commands of the title history screen. vacatetitle reads the belt stored in vacatenum, refuses
 * when vacatable is "no", and asks for confirmation. It then ends the reign, sets the holder to
 * "Vacant", clears the tag pair for belt 6 and adds a "Vacant" history line. closehistory returns
 * to the champions screen.
 */
#include "titles/title_history.h"

#include "contracts/news.h"
#include "game/game.h"
#include "state/value.h"
#include "titles/news_lines.h"
#include "titles/title_history_screen.h"
#include "titles/title_records.h"

namespace titles {

void vacatetitle(game::Game& game) {
    auto& h = game.titleHistory;
    auto& c = game.champions;
    const int belt = state::whole(state::val(c.vacatenum));
    // An unset or unreadable vacatenum reads as 0 and does nothing.
    if (belt < 1 || belt > kBelts) return;
    if (h.vacatable == "no") {
        game.dialogs.inform("This belt is already vacant.");
        return;
    }
    if (!game.dialogs.confirm("Are you sure you want to vacate this Title?", "Ringhollow")) return;

    ui::Label& holder = c.holder(belt);
    if (endreign(game, belt, holder.caption))
        contracts::appendnews(game, belt == kTagBelt ? kTagRecordReign : kRecordReign,
                              contracts::about(holder.caption));
    holder.caption = "Vacant";
    if (belt == kTagBelt) {
        c.tagchamp1.clear();
        c.tagchamp2.clear();
    }
    addhistoryline(game, belt, "Vacant");
    h.vacatable = "no";
}

void closehistory(game::Game& game) {
    game.champions.show();
    game.titleHistory.hide();
}

}  // namespace titles
