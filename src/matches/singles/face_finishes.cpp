// A face winner's finishes: the factions and managers of both men brawl, the
// loser cheats himself into a disqualification, and when one of them feuds
// outside this match his rival, faction or tag partner joins in.
#include <span>
#include <string_view>

#include "game/game.h"
#include "matches/engine/match_lines.h"
#include "matches/engine/report.h"
#include "matches/singles/finish_lines.h"
#include "matches/singles/finish_terms.h"
#include "matches/singles/singles_finishes.h"

namespace matches::singles {

namespace {

using Lines = std::span<const std::string_view>;

// The guards are tried in order, and only the first that holds runs. Every branch but the last
// ends with r.win(kWinsTheMatch). The last branch is reached only when no guard held and the draw
// of 4 gives 4, and it ends with r.result instead.
void withoutOutsideFeuds(game::Game& game, Report& r, const Corner& W, const Corner& L) {
    const auto& wm = W.slot;
    const auto& lm = L.slot;
    const bool differentFactions = wm.faction != lm.faction;
    // True only when both men have a manager and both flags are exactly "f". A missing manager on
    // either side makes it false, whatever the flags say.
    const bool femaleManagers = W.hasManager() && L.hasManager() && W.femaleManager() && L.femaleManager();

    // Uses factionNamed, not hasFaction, so a faction name with one listed member or none still
    // qualifies. Both managers must be "None".
    if (W.factionNamed() && L.factionNamed() && differentFactions && !W.hasManager() && !L.hasManager()) {
        if (game.dice.draw(2) == 1) {
            finish(r, kConnectFinish, W);
        } else {
            r.say(kFactionsBrawlInTheAisle);
            finish(r, kBackInTheRingFinish, W);
        }
        r.win(kWinsTheMatch);
    } else if (W.hasFaction() && L.hasFaction() && (femaleManagers || differentFactions)) {
        // With two female managers a gang war, else the factions after the win.
        const bool plain = game.dice.draw(2) == 1;
        // The dice is drawn before the finish is said; the variant chosen adds lines only after
        // the win.
        finish(r, kConnectFinish, W);
        r.win(kWinsTheMatch);
        // Lines(...) turns both arrays into one span type, so the conditional has a single type.
        // femaleManagers can hold here even when both men share a faction.
        if (!plain) r.say(femaleManagers ? Lines(kGangWar) : Lines(kFactionCleansTheRing));
    } else if (!W.factionNamed() && L.hasFaction()) {
        if (game.dice.draw(2) == 1) {
            finish(r, kConnectFinish, W);
        } else {
            finish(r, kFirstAttempt, W);
            // ctx.member must be set before kMemberInterrupts, since both its lines name <member>.
            // The loser's hasFaction already guarantees at least two entries, and randommember
            // skips the first.
            r.ctx.member = randommember(game, lm.factionmembers);
            r.say(kMemberInterrupts);
            finish(r, kSecondAttempt, W);
        }
        r.win(kWinsTheMatch);
    } else if (femaleManagers && wm.manager != lm.manager) {
        if (game.dice.draw(2) == 1) {
            finish(r, kConnectFinish, W);
        } else {
            r.say(kManagersCatfight);
            finish(r, kAndTapsOutFinish, W);
        }
        r.win(kWinsTheMatch);
    } else if (game.dice.draw(4) < 4) {
        finish(r, kConnectFinish, W);
        r.win(kWinsTheMatch);
    } else {
        // The loser is disqualified: the title stays where it is.
        r.say(kLoserUsesHisWeapon);
        r.say(kWinsByDisqualification);
        // r.result takes the place of r.win, so this branch never says kWinsTheMatch.
        r.result(kDefeatsByDq);
    }
}

// feuds() and feudFlagNo() are separate tests. A flag that is neither "yes" nor "no" makes both
// false, so such a man matches no guard that needs either, and the plain get-finish at the end
// applies.
void withOutsideFeuds(game::Game& game, Report& r, const Corner& W, const Corner& L) {
    // The connect finish and the win, then what the variant drawn tells.
    auto afterTheWin = [&](Lines first, Lines second) {
        const bool one = game.dice.draw(2) == 1;
        finish(r, kConnectFinish, W);
        r.win(kWinsTheMatch);
        r.say(one ? first : second);
    };

    // Needs a winner whose faction has two or more members and who feuds, and a loser whose flag
    // is exactly "no".
    if (W.hasFaction() && W.feuds() && L.feudFlagNo()) {
        if (game.dice.draw(2) == 1) {
            finish(r, kConnectFinish, W);
            r.win(kWinsTheMatch);
            r.say(kFactionDrivesTheRivalOff);
        } else {
            r.say(kFactionKeepsTheRivalAway);
            finish(r, kHitFinish, W);
            r.win(kWinsTheMatch);
        }
    } else if (W.feuds() && W.hasPartner() && L.feudFlagNo() && W.partner() != W.rival() && W.partner() != L.name()) {
        afterTheWin(kPartnerSavesHim, kPartnerEndsTheDoubleTeam);
    } else if (W.feuds() && L.feudFlagNo()) {
        afterTheWin(kRivalBeatsTheWinnerDown, kWinnerBrawlsWithHisRival);
    } else if (L.factionNamed() && L.feuds() && W.feudFlagNo()) {
        afterTheWin(kLoserRivalClearsTheFaction, kFactionOverpowersTheRival);
    } else if (L.feuds() && L.hasPartner() && W.feudFlagNo() && L.partner() != W.name() && L.partner() != L.rival()) {
        if (game.dice.draw(2) == 1) {
            // kPartnerRollUp ends with its own three count, so no finish table comes before the
            // win.
            r.say(kPartnerRollUp);
            r.win(kWinsTheMatch);
            r.say(kPartnerHoldsTheWinner);
        } else {
            finish(r, kGetFinish, W);
            r.win(kWinsTheMatch);
            r.say(kTagTeamOverpowersTheRival);
        }
    } else if (L.feuds() && W.feudFlagNo()) {
        if (game.dice.draw(2) == 1) {
            r.say(kRivalHitsTheLoser);
            finish(r, kRefereeDownFinish, W);
            r.win(kWinsTheMatch);
        } else {
            finish(r, kGetFinish, W);
            r.win(kWinsTheMatch);
            r.say(kSoreLoser);
        }
    } else if (W.feuds() && L.feuds() && W.rival() != L.rival()) {
        if (game.dice.draw(2) == 1) {
            finish(r, kGetFinish, W);
            r.win(kWinsTheMatch);
            r.say(kLoserRivalWithAChair);
        } else {
            // A disqualification: the title stays where it is.
            r.say(kChairInFrontOfTheReferee);
            r.say(kRefereeHasToDisqualify);
            r.result(kDefeatsByDq);
            r.say(kLoserTakesTheChair);
        }
    } else {
        finish(r, kGetFinish, W);
        r.win(kWinsTheMatch);
    }
}

}  // namespace

// outsideFeud is tested both ways, so it is enough for either man to feud with someone other than
// this opponent. A man whose flag is "no" never triggers it.
void facefinish(game::Game& game, Report& r, const Corner& W, const Corner& L) {
    if (outsideFeud(W, L) || outsideFeud(L, W))
        withOutsideFeuds(game, r, W, L);
    else
        withoutOutsideFeuds(game, r, W, L);
}

}  // namespace matches::singles
