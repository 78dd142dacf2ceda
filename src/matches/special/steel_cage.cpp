#include <string>
#include <utility>

#include "game/game.h"
#include "matches/engine/match_lines.h"
#include "matches/special/stipulation_start.h"
#include "matches/special/steel_cage_lines.h"
#include "matches/special/stipulation_scripts.h"

namespace matches::special {

namespace {

bool anyone(const std::string&) { return true; }
bool bigMan(const std::string& style) { return style == "Big Man"; }
bool highFlyer(const std::string& style) { return style == "High Flyer" || style == "Cruiserweight"; }
bool heavy(const std::string& style) { return style == "Big Man" || style == "Old Heavyweight"; }

// A stunt off the cage on one draw in three: a coin picks the man, and his
// lines are told when his ring style fits (slot 2's with the slots swapped).
void cagestunt(game::Game& game, Report& r, std::span<const std::string_view> lines,
               bool (*fits)(const std::string&)) {
    if (game.dice.draw(3) != 1) return;
    const int k = game.dice.draw(2);
    if (!fits(game.night.slot(k).ringstyle)) return;
    if (k == 2) std::swap(r.ctx.w1, r.ctx.w2);
    r.say(lines);
    if (k == 2) std::swap(r.ctx.w1, r.ctx.w2);
}

}  // namespace

void wwfcage(game::Game& game) {
    auto& night = game.night;
    Report r = specialfront(game, WhoOpens::afterTheHeader);
    r.say(oneof(game, kEscapeCageOpenings));
    r.say(oneof(game, kEscapeCageAnswers));
    r.say(oneof(game, kEscapeAttempts));
    if (!heavy(night.ringstyle1) && !heavy(night.ringstyle2)) cagestunt(game, r, kCageSuperplex, anyone);
    cagestunt(game, r, kCageSplash, bigMan);

    r.result(kDefeats);
    const int w = winnerslot(game);
    auto W = night.slot(w), L = night.slot(3 - w);
    if (W.faceheel == "Heel" && W.manager != "None" && W.manager != L.manager)
        r.say(kCageDoorEscape);
    else if (W.finishertype == "p")
        r.say(kCagePinEscape);
    else  // every other finisher type escapes too, so the result line's winner always wins
        r.say(kCageSubmissionEscape);
    r.win(kWinsTheMatch);
    r.file();
}

void wcwcage(game::Game& game) {
    auto& night = game.night;
    Report r = specialfront(game, WhoOpens::afterTheHeader);
    r.say(oneof(game, kInsideCageOpenings));
    r.say(oneof(game, kInsideCageAnswers));
    cagestunt(game, r, kCageSplash, bigMan);
    cagestunt(game, r, kCageDive, highFlyer);

    r.result(kDefeats);
    r.say(night.slot(winnerslot(game)).finishertype == "p" ? std::span<const std::string_view>(kInsideCagePin)
                                            : std::span<const std::string_view>(kInsideCageSubmission));
    r.win(kWinsTheMatch);
    r.file();
}

}  // namespace matches::special
