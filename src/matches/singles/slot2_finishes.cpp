#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "matches/engine/match_lines.h"
#include "matches/engine/report.h"
#include "matches/singles/finish_lines.h"
#include "matches/singles/singles_finishes.h"
#include "matches/singles/slot2_lines.h"
#include "matches/singles/slot2_stories.h"
#include "state/list.h"

namespace matches::singles {

namespace {

using Lines = std::span<const std::string_view>;

bool many(const std::vector<std::string>& members) { return members.size() > 1; }

// Tells one story: the winner is card slot 2, the loser card slot 1.
class Teller {
public:
    explicit Teller(game::Game& game) : game_(game), r_(game, matchContext(game)) {}

    void say(std::string_view line) { r_.say(line); }
    void say(Lines lines) { r_.say(lines); }
    // A finish table by the winner's finisher type, or by the loser's.
    void finish(Lines table) { r_.say(forFinisherType(table, game_.night.finishertype2)); }
    void loserFinish(Lines table) { r_.say(forFinisherType(table, game_.night.finishertype1)); }
    // The clean win and at once the title check.
    void win() { r_.win(kWinsTheMatch); }
    // A win by disqualification: no title check.
    void dq(std::string_view line) {
        r_.say(line);
        r_.result(kDefeatsByDq);
    }
    void result() { r_.result(kDefeats); }

    int draw(int n) { return game_.dice.draw(n); }
    // A member of the faction, never the first listed.
    void drawMember(const std::vector<std::string>& members) {
        r_.ctx.member = state::itemAt(members, draw(static_cast<int>(members.size()) - 1));
    }
    void firstMembers(const std::vector<std::string>& members) {
        r_.ctx.firstFactionMember = state::itemAt(members, 0);
        r_.ctx.secondFactionMember = state::itemAt(members, 1);
    }

private:
    game::Game& game_;
    Report r_;
};

void tell(game::Game& game, Slot2Story story) {
    using S = Slot2Story;
    auto& night = game.night;
    Teller t(game);
    t.result();
    switch (story) {
    case S::None:
        return;

    case S::HeelFactionOutside:
        if (t.draw(2) == 1) {
            t.firstMembers(night.factionmembers2);
            t.say(kThrownToTheOutside);
            t.say(kFactionBeatsHimOutside);
        }
        t.finish(kHitsWithFinish);
        t.win();
        return;
    case S::HeelManagersWeapon:
        switch (t.draw(3)) {
        case 1:
            t.say(kManagerHandsTheWeapon);
            break;
        case 2:
            t.say(kWinnerFetchesTheWeapon);
            break;
        default:
            t.finish(kHitsWithFinish);
        }
        t.win();
        return;
    case S::HeelManagerAndFaction:
        if (t.draw(2) == 1) {
            t.loserFinish(kLoserNearlyWins);
            t.drawMember(night.factionmembers2);
            t.say(kMemberStealsIt);
        } else {
            t.say(kThrownToTheOutside);
            t.say(kFactionWaitsOutside);
            t.finish(kHitsWithFinish);
        }
        t.win();
        return;
    case S::HeelCatfightSavedByFaction:
        if (t.draw(2) == 1) {
            t.say(kCatfightOverTheWeapon);
            t.finish(kBackInTheRingHoweverFinish);
        } else {
            t.finish(kRopesFinish);
        }
        t.win();
        return;
    case S::HeelCatfightAndFactionBrawl:
        if (t.draw(2) == 1) t.say(kCatfightBecomesABrawl);
        t.finish(kRopesFinish);
        t.win();
        return;
    case S::HeelRopes:
        t.finish(kRopesFinish);
        t.win();
        return;

    case S::HeelLoserRivalRunsIn:
        if (t.draw(2) == 1) {
            t.loserFinish(kManagerSavesTheWinner);
            t.say(kLoserRivalRunsIn);
            t.finish(kJustEnoughLeftFinish);
        } else {
            t.say(kLoserRivalWaitsOutside);
            t.finish(kNoOptionFinish);
        }
        t.win();
        return;
    case S::HeelFactionMeetsRival: {
        const bool first = t.draw(2) == 1;
        t.finish(kJoinedHitFinish);
        t.win();
        t.say(first ? Lines(kWinnerRivalClearsTheFaction) : Lines(kFactionOverpowersTheLoser));
        return;
    }
    case S::HeelBothRivals:
        if (t.draw(2) == 1) {
            t.say(kLoserRivalBeatsHimOutside);
            t.finish(kCountsTheThreeFinish);
            t.win();
            t.say(kBothPoundOnTheLoser);
        } else {
            t.finish(kCountsTheThreeFinish);
            t.win();
            t.say(kBothRivalsBrawl);
        }
        return;
    case S::HeelWinnerRival:
        if (t.draw(2) == 1) {
            t.finish(kTapsOutFinish);
            t.win();
            t.say(kBrawlInTheAisle);
        } else {
            t.say(kWinnerRivalCausesTheDq);
            t.dq(kWinsByDisqualificationLine);
        }
        return;
    case S::HeelLoserRival:
        if (t.draw(2) == 1) {
            t.say(kLoserRivalComesOut);
            t.say(kBrassKnucklesToTheWinner);
            t.say(kBrassKnucklesFinish);
            t.say(kRefereeCountsTheThree);
        } else {
            t.say(kRefereeSendsTheRivalBack);
        }
        t.win();
        return;
    case S::HeelPlain:
        t.finish(kTapsOutFinish);
        t.win();
        return;

    case S::FaceRivalFactions:
        if (t.draw(2) == 1) {
            t.finish(kConnectFinish);
        } else {
            t.say(kFactionsBrawlInTheAisle);
            t.finish(kBackInTheRingFinish);
        }
        t.win();
        return;
    case S::FaceGangWar:
    case S::FaceFactionsAfterTheWin: {
        const bool plain = t.draw(2) == 1;
        t.finish(kConnectFinish);
        t.win();
        if (!plain) t.say(story == S::FaceGangWar ? Lines(kGangWar) : Lines(kFactionCleansTheRing));
        return;
    }
    case S::FaceLoserFaction:
        if (t.draw(2) == 1) {
            t.finish(kConnectFinish);
        } else {
            t.finish(kFirstAttempt);
            t.drawMember(night.factionmembers1);
            t.say(kMemberInterrupts);
            t.finish(kSecondAttempt);
        }
        t.win();
        return;
    case S::FaceManagersCatfight:
        if (t.draw(2) == 1) {
            t.finish(kConnectFinish);
        } else {
            t.say(kManagersCatfight);
            t.finish(kAndTapsOutFinish);
        }
        t.win();
        return;
    case S::FacePlainOrDq:
        if (t.draw(4) < 4) {
            t.finish(kConnectFinish);
            t.win();
        } else {
            t.say(kLoserUsesHisWeapon);
            t.dq(kWinsByDisqualification);
        }
        return;

    case S::FaceWinnerFaction:
        if (t.draw(2) == 1) {
            t.finish(kConnectFinish);
            t.win();
            t.say(kFactionDrivesTheRivalOff);
        } else {
            t.say(kFactionKeepsTheRivalAway);
            t.finish(kHitFinish);
            t.win();
        }
        return;
    case S::FaceWinnerPartner:
    case S::FaceWinnerRival:
    case S::FaceLoserFactionAndRival: {
        // The connect finish, the win, and what follows it by the variant.
        struct After {
            Lines first, second;
        };
        const After after = story == S::FaceWinnerPartner ? After{kPartnerSavesHim, kPartnerEndsTheDoubleTeam}
                            : story == S::FaceWinnerRival
                                ? After{kRivalBeatsTheWinnerDown, kWinnerBrawlsWithHisRival}
                                : After{kLoserRivalClearsTheFaction, kFactionOverpowersTheRival};
        const bool first = t.draw(2) == 1;
        t.finish(kConnectFinish);
        t.win();
        t.say(first ? after.first : after.second);
        return;
    }
    case S::FaceLoserPartner:
        if (t.draw(2) == 1) {
            t.say(kPartnerRollUp);
            t.win();
            t.say(kPartnerHoldsTheWinner);
        } else {
            t.finish(kGetFinish);
            t.win();
            t.say(kTagTeamOverpowersTheRival);
        }
        return;
    case S::FaceLoserRival:
        if (t.draw(2) == 1) {
            t.say(kRivalHitsTheLoser);
            t.finish(kRefereeDownFinish);
            t.win();
        } else {
            t.finish(kGetFinish);
            t.win();
            t.say(kSoreLoser);
        }
        return;
    case S::FaceBothRivals:
        if (t.draw(2) == 1) {
            t.finish(kGetFinish);
            t.win();
            t.say(kLoserRivalWithAChair);
        } else {
            t.say(kChairInFrontOfTheReferee);
            t.dq(kRefereeHasToDisqualify);
            t.say(kLoserTakesTheChair);
        }
        return;
    case S::FacePlain:
        t.finish(kGetFinish);
        t.win();
        return;
    }
}

}  // namespace

Slot2Story slot2story(game::Game& game) {
    using S = Slot2Story;
    auto& night = game.night;
    const auto W = night.slot(2), L = night.slot(1);
    const bool noOutsideFeud = (W.inafeud == "no" || W.feudingwith == L.wrestler) &&
                               (L.inafeud == "no" || L.feudingwith == W.wrestler);
    const bool onlyWinnerFeuds = L.inafeud == "no" && W.inafeud == "yes";
    const bool onlyLoserFeuds = W.inafeud == "no" && L.inafeud == "yes";
    const bool bothFeud = W.inafeud == "yes" && L.inafeud == "yes";
    const bool bothFemaleManagers = W.manager != "None" && L.manager != "None" && W.managermf == "f" &&
                                    L.managermf == "f";

    if (W.faceheel == "Heel") {
        if (noOutsideFeud) {
            if (L.faction == "None" && W.manager == "None" && W.faction != "None" && W.faction != L.faction &&
                many(W.factionmembers))
                return S::HeelFactionOutside;
            if (L.manager == "None" && W.faction == "None" && W.manager != "None") return S::HeelManagersWeapon;
            if (L.faction == "None" && L.manager == "None" && W.manager != "None" && W.faction != "None" &&
                many(W.factionmembers))
                return S::HeelManagerAndFaction;
            if (L.faction == "None" && W.faction != "None" && bothFemaleManagers && W.manager != L.manager &&
                many(W.factionmembers))
                return S::HeelCatfightSavedByFaction;
            if (W.faction != "None" && L.faction != "None" && W.faction != L.faction && bothFemaleManagers &&
                W.manager != L.manager && many(L.factionmembers) && many(W.factionmembers))
                return S::HeelCatfightAndFactionBrawl;
            return S::HeelRopes;
        }
        if (onlyLoserFeuds && W.faction == "None" && W.manager != "None") return S::HeelLoserRivalRunsIn;
        if (onlyWinnerFeuds && L.faction == "None" && W.faction != "None" && many(W.factionmembers))
            return S::HeelFactionMeetsRival;
        if (bothFeud && W.feudingwith != L.wrestler && L.feudingwith != W.wrestler && W.feudingwith != L.feudingwith)
            return S::HeelBothRivals;
        if (onlyWinnerFeuds) return S::HeelWinnerRival;
        if (onlyLoserFeuds) return S::HeelLoserRival;
        return S::HeelPlain;
    }

    if (W.faceheel == "Face") {
        if (noOutsideFeud) {
            if (W.faction != "None" && L.faction != "None" && W.faction != L.faction && W.manager == "None" &&
                L.manager == "None")
                return S::FaceRivalFactions;
            const bool bothFactions = many(W.factionmembers) && many(L.factionmembers) && W.faction != "None" &&
                                      L.faction != "None";
            if (bothFactions && bothFemaleManagers) return S::FaceGangWar;
            if (bothFactions && W.faction != L.faction) return S::FaceFactionsAfterTheWin;
            if (many(L.factionmembers) && L.faction != "None" && W.faction == "None") return S::FaceLoserFaction;
            if (bothFemaleManagers && W.manager != L.manager) return S::FaceManagersCatfight;
            return S::FacePlainOrDq;
        }
        if (onlyWinnerFeuds && W.faction != "None" && many(W.factionmembers)) return S::FaceWinnerFaction;
        if (onlyWinnerFeuds && !W.tagteampartner.empty() && W.tagteampartner != W.feudingwith &&
            W.tagteampartner != L.wrestler)
            return S::FaceWinnerPartner;
        if (onlyWinnerFeuds) return S::FaceWinnerRival;
        if (onlyLoserFeuds && L.faction != "None") return S::FaceLoserFactionAndRival;
        if (onlyLoserFeuds && !L.tagteampartner.empty() && L.tagteampartner != W.wrestler &&
            L.tagteampartner != L.feudingwith)
            return S::FaceLoserPartner;
        if (onlyLoserFeuds) return S::FaceLoserRival;
        if (bothFeud && W.feudingwith != L.feudingwith) return S::FaceBothRivals;
        return S::FacePlain;
    }
    return S::None;
}

void singlematchendings2(game::Game& game) { tell(game, slot2story(game)); }

}  // namespace matches::singles
