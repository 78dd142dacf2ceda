// The Monday show's angles: the welcome line, then the build-up story of the
// main event, chosen by its match type and stipulation, the title on the line,
// who holds belt 1 and the alignments. The story tests are independent ifs in
// the order the show's writers set them; at most one story is told.
#include <initializer_list>
#include <string>
#include <utility>

#include "angles/monday_lines.h"
#include "angles/monday.h"
#include "game/game.h"
#include "matches/engine/report.h"
#include "shell/settings.h"
#include "state/value.h"
#include "titles/title_records.h"

namespace angles {

namespace {

using namespace monday;
using matches::LineContext;

// A mirrored story: card slots 1 and 2 change places, names and weapons.
LineContext swapped(LineContext c) {
    std::swap(c.w1, c.w2);
    std::swap(c.weapon1, c.weapon2);
    return c;
}

// Appends expanded lines to the show segment lists. The text is copied now:
// a later change of a store leaves the written lines as they are.
struct Teller {
    game::Game& game;
    LineContext ctx;
    bool titleOnTheLine = false;
    bool crowdFavourite = false;

    void tell(int segment, Lines lines, const LineContext& c) {
        for (std::string_view line : lines) game.night.segment(segment).push_back(matches::expand(line, c));
    }
    void tell(int segment, Lines lines, bool mirrored = false) { tell(segment, lines, mirrored ? swapped(ctx) : ctx); }
    // A mirrored story is told with card slots 1 and 2 swapped, its asIs scenes excepted.
    void tell(Story story, bool mirrored = false) {
        const LineContext m = mirrored ? swapped(ctx) : ctx;
        for (const Scene& s : story) {
            if (s.when == When::titleOnTheLine && !titleOnTheLine) continue;
            if (s.when == When::crowdFavourite && !crowdFavourite) continue;
            tell(s.segment, s.lines, s.asIs ? ctx : m);
        }
    }
    // One draw of 1 to the number of stories; the story of that number is told.
    void drawOne(std::initializer_list<Story> stories, bool mirrored) {
        const int v = game.dice.draw(static_cast<int>(stories.size()));
        int k = 1;
        for (Story s : stories)
            if (v == k++) tell(s, mirrored);
    }
};

// Singles without a stipulation.
void singlesStories(Teller& t) {
    auto& night = t.game.night;
    const std::string& title = t.game.booking.titleonline.text;
    const std::string top = titles::beltname(t.game, 1);
    const std::string &champ = t.ctx.champion, &w1 = night.wrestler1, &w2 = night.wrestler2;
    const std::string &fh1 = night.faceheel1, &fh2 = night.faceheel2;
    if (title == top) {
        if (champ == w1 && fh1 == "Face") t.drawOne({kLimoStory, kOpenChallengeStory, kAttackStory}, false);
        if (champ == w2 && fh2 == "Face")
            t.drawOne({kLimoStoryMirrored, kOpenChallengeStoryMirrored, kAttackStoryMirrored}, true);
        if (champ == w1 && fh1 == "Heel") t.drawOne({kForcedDefenceStory, kChokeStory}, false);
        if (champ == w2 && fh2 == "Heel") t.drawOne({kForcedDefenceStoryMirrored, kChokeStory}, true);
        if (champ != "Vacant" && champ != w2 && champ != w1) t.tell(kStrippedStory);
        if (champ == "Vacant") t.tell(kVacantStory);
    }
    if (title != "None" && title != top) t.tell(kOtherTitleStory);
    if (title == "None") {
        const int v = t.game.dice.draw(2);
        if (v == 1) t.tell(kMicBrawlStory);
        if (v == 2) {
            t.tell(1, kBothArrive);
            if (fh1 == "Heel" && fh2 == "Face") t.tell(kInterviewCrashedStory);
            if (fh1 == "Face" && fh2 == "Heel") t.tell(kInterviewCrashedStory, true);
            if (fh1 == "Heel" && fh2 == "Heel") t.tell(kInterviewCrashedStory, true);
            if (fh1 == "Face" && fh2 == "Face") t.tell(3, kFacesChallenge);
        }
    }
}

void ladderStories(Teller& t) {
    auto& night = t.game.night;
    const std::string &champ = t.ctx.champion, &w1 = night.wrestler1, &w2 = night.wrestler2;
    if (t.game.booking.titleonline.text != titles::beltname(t.game, 1)) {
        t.tell(kLadderSignedStory);
        return;
    }
    const int v = t.game.dice.draw(2);
    if (v == 1) {
        if (champ == w1) t.tell(kLadderChallengeStory);
        if (champ == w2) t.tell(kLadderChallengeStory, true);
        if (champ != w1 && champ != w2) t.tell(kLadderBrawlStory);
    }
    if (v == 2) {
        // The heel must be the challenger.
        if (night.faceheel2 == "Heel" && champ == w1)
            t.tell(1, kStolenBelt);
        else if (night.faceheel1 == "Heel" && champ == w2)
            t.tell(1, kStolenBelt, true);
        else
            t.tell(1, kBeltAboveTheRing);
    }
}

// The cage and no-disqualification stories share one choice.
struct ByChampion {
    Story face, heel, heelMirrored, neither, otherTitle, noTitle;
};
constexpr ByChampion kCageStories = {kCageFaceStory,   kNightOffStory,       kNightOffStoryMirrored,
                                     kContendersStory, kCageTitleBrawlStory, kCageBrawlStory};
constexpr ByChampion kNoDqStories = {kAnythingStory,      kCorridorStory,        kCorridorStory,
                                     kTopContendersStory, kCommentaryTitleStory, kCommentaryStory};

void byChampion(Teller& t, const ByChampion& s) {
    auto& night = t.game.night;
    const std::string& title = t.game.booking.titleonline.text;
    const std::string &champ = t.ctx.champion, &w1 = night.wrestler1, &w2 = night.wrestler2;
    if (title == titles::beltname(t.game, 1)) {
        if (champ == w1) {
            t.crowdFavourite = state::val(night.pop2) > 90;
            if (night.faceheel1 == "Face") t.tell(s.face);
            if (night.faceheel1 == "Heel") t.tell(s.heel);
        }
        if (champ == w2) {
            t.crowdFavourite = state::val(night.pop1) > 90;
            if (night.faceheel2 == "Face") t.tell(s.face, true);
            if (night.faceheel2 == "Heel") t.tell(s.heelMirrored, true);
        }
        if (champ != w1 && champ != w2) t.tell(s.neither);
        return;
    }
    if (title != "None") t.tell(s.otherTitle);
    if (title == "None") t.tell(s.noTitle);
}

void tagTeamStories(Teller& t) {
    auto& night = t.game.night;
    const bool side1 = night.tagteam1 == night.tagteam2 && night.tagteam1 != "None";
    const bool side2 = night.tagteam3 == night.tagteam4 && night.tagteam3 != "None";
    if (side1 && side2) t.tell(t.titleOnTheLine ? Story(kTeamsTitleStory) : Story(kTeamsStory));
    if (side1 && !side2) t.tell(kTeam1Story);
    if (!side1 && side2) t.tell(kTeam3Story);
    if (side1 || side2) return;

    // The feud flags as the latest earlier simulation left them: the main
    // event's own feuds are looked up only when it is simulated.
    const struct { int feuder, rival; } feuds[] = {{1, 3}, {1, 4}, {2, 3}, {2, 4}};
    for (auto [f, r] : feuds) {
        if (night.slot(f).feudingwith != night.slot(r).wrestler) continue;
        LineContext& c = t.ctx;
        c.feuder = night.slot(f).wrestler;
        c.partner = night.slot(3 - f).wrestler;
        c.partnerWeapon = night.slot(3 - f).weapon;
        c.rival = night.slot(r).wrestler;
        c.rivalPartner = night.slot(7 - r).wrestler;
        const std::string& alignment = night.slot(f).faceheel;
        if (alignment == "Face") t.tell(kFeudBrawlStory);
        if (alignment == "Heel") t.tell(f == 2 && r == 4 ? Story(kFeudAmbushStoryReversed) : Story(kFeudAmbushStory));
        return;
    }
    t.tell(kPairsStory);
}

void tripleThreatStories(Teller& t) {
    auto& night = t.game.night;
    const std::string& title = t.game.booking.titleonline.text;
    if (title != titles::beltname(t.game, 1)) {
        if (title != "None") t.tell(kTripleTitleStory);
        if (title == "None") t.tell(kThreeWayBrawlStory);
        return;
    }
    // By the champion's card slot: challenger A answers or disputes, B is the other man.
    const struct { int champion, a, b; } roles[] = {{1, 3, 2}, {2, 3, 1}, {3, 1, 2}};
    for (auto [k, a, b] : roles) {
        if (t.ctx.champion != night.slot(k).wrestler) continue;
        t.ctx.challengerA = night.slot(a).wrestler;
        t.ctx.challengerB = night.slot(b).wrestler;
        if (night.slot(k).faceheel == "Face") t.tell(1, kTripleOpenChallenge);
        if (night.slot(k).faceheel == "Heel") t.tell(1, kTitleShotDispute);
    }
}

}  // namespace

LineContext mondayContext(game::Game& game) {
    namespace s = shell::settings;
    LineContext c = matches::matchContext(game);
    const auto& info = game.world.info;
    c.champion = game.champions.holder(1).caption;
    c.beltCaption1 = game.champions.caption(1).caption;
    c.player = game.world.playername;
    c.interviewer1 = game.world.interviewer1;
    c.interviewer2 = game.world.interviewer2;
    c.settingsItem3 = s::read(info, s::fullName);
    c.settingsItem7 = s::read(info, s::runningName);
    c.settingsItem45 = s::read(info, s::mondayShow);
    return c;
}

void mondayangles(game::Game& game) {
    Teller t{game, mondayContext(game)};
    t.titleOnTheLine = game.booking.titleonline.text != "None";
    t.tell(1, Lines(&kWelcome, 1));
    const std::string &type = game.booking.matchtype.text, &stipulation = game.booking.stipulation.text;
    if (type == "Singles" && stipulation == "None") singlesStories(t);
    if (type == "Singles" && stipulation == "Ladder Match") ladderStories(t);
    if (type == "Singles" && stipulation == "Cage Match") byChampion(t, kCageStories);
    if (type == "Singles" && stipulation == "No Disqualification") byChampion(t, kNoDqStories);
    if (type == "Singles" && stipulation == "Hardcore Match") t.tell(kHardcoreStory);
    if (type == "Tag Team") tagTeamStories(t);
    if (type == "Triple Threat") tripleThreatStories(t);
}

}  // namespace angles
