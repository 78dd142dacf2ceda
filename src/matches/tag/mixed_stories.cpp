/*
 * Tells a tag team match in which at least one side pairs a face with a heel. tagteam1 spells the
 * four slots' alignments as letters, looks the spelling up in kPatterns, and hands any unlisted
 * spelling to tagteam2. A listed spelling picks a Mixed story, which tell plays out on one Report
 * by whether side 1 or side 2 won. Each branch says its build-up, in most cases a finish by the
 * finisher type of the man who ends it, then the win line and the falling-out.
 */
#include <string>
#include <string_view>

#include "game/game.h"
#include "matches/engine/match_lines.h"
#include "matches/engine/report.h"
#include "matches/tag/finish.h"
#include "matches/tag/mixed_lines.h"
#include "matches/tag/tag_script.h"

namespace matches::tag {

namespace {

// Which side is mixed, and for a single mixed side, whether its face stands in the first or the
// second slot.
enum class Mixed { BothSides, FaceHeelSide1, HeelFaceSide1, FaceHeelSide2, HeelFaceSide2 };

// Alignments of card slots 1 to 4, F "Face" and H "Heel", in the order they
// are tested. The other side's alignment plays no part in a story.
struct Pattern {
    std::string_view letters;
    Mixed story;
};
// The twelve spellings all differ, so at most one matches: both sides mixed in any order, or one
// mixed side against a side of one alignment.
constexpr Pattern kPatterns[] = {
    {"FHFH", Mixed::BothSides},     {"HFFH", Mixed::BothSides},     {"FHHF", Mixed::BothSides},
    {"HFHF", Mixed::BothSides},     {"FHFF", Mixed::FaceHeelSide1}, {"FHHH", Mixed::FaceHeelSide1},
    {"HFFF", Mixed::HeelFaceSide1}, {"HFHH", Mixed::HeelFaceSide1}, {"FFFH", Mixed::FaceHeelSide2},
    {"HHFH", Mixed::FaceHeelSide2}, {"FFHF", Mixed::HeelFaceSide2}, {"HHHF", Mixed::HeelFaceSide2},
};

// Any alignment other than "Face" or "Heel" becomes '?', which no pattern holds, so such a card
// goes to tagteam2; faces in slots 1 and 4 with heels in 2 and 3 give "FHHF".
std::string pattern(game::Game& game) {
    std::string letters;
    for (int k = 1; k <= 4; ++k) {
        const std::string& a = game.night.slot(k).faceheel;
        letters += a == "Face" ? 'F' : a == "Heel" ? 'H' : '?';
    }
    return letters;
}

// The losers' heel lays out his partner; the winners' heel takes the pin.
void bothSides(Report& r, game::Game& game, bool side1) {
    auto& n = game.night;
    // Only BothSides comes here, where each side has exactly one heel, so if a side's first slot
    // is not the heel, its second is; "FHHF" with side 1 winning gives lose 3, heel 3, losing face
    // slot 4 and winning heel slot 2.
    auto heelOf = [&n](int first) { return n.slot(first).faceheel == "Heel" ? first : first + 1; };
    const int lose = side1 ? 3 : 1;
    const int heel = heelOf(lose);
    // Fills the names that the walk-off lines call the losing heel, his finisher, the losing face
    // and the winning heel.
    r.ctx.losingHeel = n.slot(heel).wrestler;
    r.ctx.losingHeelFinisher = n.slot(heel).finisher;
    r.ctx.losingFace = n.slot(heel == lose ? lose + 1 : lose).wrestler;
    r.ctx.winningHeel = n.slot(heelOf(side1 ? 1 : 3)).wrestler;
    r.say(kBothMixedTrouble);
    // The shoving line names the losing side: w3 and w4 when side 1 wins.
    r.say(side1 ? kShovingSide2 : kShovingSide1);
    r.say(kBothMixedWalkOff);
    r.win(kTeamWinsTheMatch);
}

void tell(Report& r, game::Game& game, Mixed story, bool side1) {
    auto& n = game.night;
    switch (story) {
    case Mixed::BothSides:
        bothSides(r, game, side1);
        break;
    case Mixed::FaceHeelSide1:
        if (side1) {
            r.say(kFaceCarriesSide1);
            // The face in slot 1 ends it, so finish gets slot 1's finisher type along with both
            // the pin and the submission lines.
            finish(r, n.finishertype1, kFaceCarriesPin, kFaceCarriesSubmission);
            r.win(kTeamWinsTheMatch);
            r.say(kFaceCarriesAftermath);
        } else {
            // No finish call: kHeelRefusesTag carries w4's finisher in its own lines.
            r.say(kHeelRefusesTag);
            r.win(kTeamWinsTheMatch);
            r.say(kHeelRefusesAftermath);
        }
        break;
    case Mixed::HeelFaceSide1:
        if (side1) {
            // The finish decides the aftermath too.
            const bool pin = n.finishertype1 == "p";
            r.say(kHeelRunsWild);
            // Only "p" counts as a pin; any other finisher type takes the submission lines, and
            // then kWillNotLetGo instead of the chair.
            r.say(pin ? std::span<const std::string_view>(kHeelRunsWildPin) : kHeelRunsWildSubmission);
            r.win(kTeamWinsTheMatch);
            r.say(pin ? kChairOnEveryone : kWillNotLetGo);
        } else {
            r.say(kPartnerHitByMistake);
            // Slot 3, the winners' first man, finishes slot 1 here.
            finish(r, n.finishertype3, kPartnerHitPin, kPartnerHitSubmission);
            r.win(kTeamWinsTheMatch);
            r.say(kPartnerHitAftermath);
        }
        break;
    case Mixed::FaceHeelSide2:
        if (side1) {
            r.say(kFaceWornDown);
            // Slot 2 finishes, while the heel in slot 4 is never tagged in.
            finish(r, n.finishertype2, kFaceWornDownPin, kFaceWornDownSubmission);
            r.win(kTeamWinsTheMatch);
            r.say(kFaceWornDownAftermath);
        } else {
            r.say(kFaceKeepsFinish);
            finish(r, n.finishertype3, kFaceKeepsFinishPin, kFaceKeepsFinishSubmission);
            r.win(kTeamWinsTheMatch);
            r.say(kFaceKeepsFinishAftermath);
        }
        break;
    case Mixed::HeelFaceSide2:
        // Said before either outcome.
        r.say(kEvenThenSide2);
        if (side1) {
            r.say(kChairBackfires);
            r.win(kTeamWinsTheMatch);
            r.say(kChairBackfiresAftermath);
        } else {
            r.say(kHeelTakesOver);
            // The face in slot 4 starts his finish, with his one submission line passed as a
            // one-element span; then the heel tags in and finishes with slot 3's type, so two
            // finish calls come before the win.
            finish(r, n.finishertype4, kFaceAboutToWinPin, {&kFaceAboutToWinSubmission, 1});
            r.say(kHeelTagsHimselfIn);
            finish(r, n.finishertype3, kHeelTakesOverPin, kHeelTakesOverSubmission);
            r.win(kTeamWinsTheMatch);
            r.say(kHeelTakesOverAftermath);
        }
        break;
    }
}

}  // namespace

void tagteam1(game::Game& game) {
    const std::string letters = pattern(game);
    const Pattern* found = nullptr;
    // The loop does not break, but since the patterns differ, found ends as the one match or stays
    // null.
    for (const Pattern& p : kPatterns)
        if (p.letters == letters) found = &p;
    if (!found) {
        // tagteam2 files the match itself, so this path returns before the filing below.
        tagteam2(game);
        return;
    }
    const std::string& code = game.night.whowins;
    // Any other result code makes no Report and tells no story, but the match is still filed.
    if (code == "1" || code == "2") {
        Report r(game, matchContext(game));
        tell(r, game, found->story, code == "1");
    }
    putintomatchlist(game);
}

}  // namespace matches::tag
