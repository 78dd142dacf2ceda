#pragma once
// The stories that end a singles match won by card slot 2, and the choice
// among them.
#include "game/fwd.h"

namespace matches::singles {

enum class Slot2Story {
    None,  // the winner is neither "Heel" nor "Face": only the result line
    // A heel winner, neither man feuding outside this match.
    HeelFactionOutside,
    HeelManagersWeapon,
    HeelManagerAndFaction,
    HeelCatfightSavedByFaction,
    HeelCatfightAndFactionBrawl,
    HeelRopes,
    // A heel winner, an outside feud on either side.
    HeelLoserRivalRunsIn,
    HeelFactionMeetsRival,
    HeelBothRivals,
    HeelWinnerRival,
    HeelLoserRival,
    HeelPlain,
    // A face winner, neither man feuding outside this match.
    FaceRivalFactions,
    FaceGangWar,
    FaceFactionsAfterTheWin,
    FaceLoserFaction,
    FaceManagersCatfight,
    FacePlainOrDq,
    // A face winner, an outside feud on either side.
    FaceWinnerFaction,
    FaceWinnerPartner,
    FaceWinnerRival,
    FaceLoserFactionAndRival,
    FaceLoserPartner,
    FaceLoserRival,
    FaceBothRivals,
    FacePlain,
};

// The story the card chooses; the first that fits, in a fixed order.
Slot2Story slot2story(game::Game& game);

}  // namespace matches::singles
