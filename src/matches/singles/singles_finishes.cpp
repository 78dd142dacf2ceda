/*
 * Tells the end of a singles match without stipulation, chosen by the night's winner code. A
 * slot-1 win is told here through heelfinish or facefinish. A slot-2 win goes to
 * singlematchendings2. A no contest picks one of two walk-out endings by a coin and gives the
 * no-contest result line.
 */
#include "matches/singles/singles_finishes.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "matches/engine/match_lines.h"
#include "matches/engine/report.h"
#include "matches/singles/finish_lines.h"
#include "matches/singles/finish_terms.h"
#include "matches/singles/slot1_lines.h"
#include "state/list.h"

namespace matches::singles {

void finish(Report& r, std::span<const std::string_view> table, const Corner& man) {
    r.say(forFinisherType(table, man.slot.finishertype));
}

std::string randommember(game::Game& game, const std::vector<std::string>& members) {
    return state::itemAt(members, game.dice.draw(static_cast<int>(members.size()) - 1));
}

void singlematchendings(game::Game& game) {
    auto& night = game.night;
    Report r(game, matchContext(game));
    if (night.whowins == "1") {
        r.result(kDefeats);
        // Slot 1 is the winner and slot 2 the loser, and the result line is set before the finish
        // is told.
        const Corner W{night.slot(1)}, L{night.slot(2)};
        if (W.slot.faceheel == "Heel") heelfinish(game, r, W, L);
        if (W.slot.faceheel == "Face") facefinish(game, r, W, L);
    }
    if (night.whowins == "2") singlematchendings2(game);
    // Here a draw(2) of 1 gives the double count-out and any other value gives the throw-out.
    if (night.whowins == "b") {
        if (game.dice.draw(2) == 1)
            r.say(kCountOut);
        else
            r.say(kThrownOut);
        r.result(kNoContest);
    }
    r.file();
}

}  // namespace matches::singles
