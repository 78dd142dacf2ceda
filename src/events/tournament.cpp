/*
 * Plays the whole one-night tournament at once when the eighth entrant is picked. Coins decide
 * each of the seven bouts, and the bracket's entertainment slots are cut for morale and summed
 * stage by stage. The best and worst bouts are tracked, and every commentary line is expanded and
 * queued. Commentary expands each line against a tournamentContext taken at the moment of telling,
 * so a line after a reveal already sees that winner. cue records where each reveal falls in the
 * queue for the playback. After the scoring, news, champion and feud updates, the bracket is shown
 * on its first line.
 */
#include "events/tournament.h"

#include <span>
#include <string>
#include <string_view>

#include "business/ppv_promotion.h"
#include "contracts/news.h"
#include "events/tournament_accounts.h"
#include "events/tournament_lines.h"
#include "feuds/heat.h"
#include "game/game.h"
#include "matches/engine/lines.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "shownight/match_scoring.h"
#include "shownight/show_days.h"
#include "shownight/verdict.h"
#include "state/value.h"

namespace events {

using state::Int;
using state::text;
using state::val;

namespace s = shell::settings;

// Reads the eight entrant names, the six revealed slots (four semi-finalists, then two finalists),
// the winner and the setting texts; a slot not yet decided carries whatever caption it holds.
matches::LineContext tournamentContext(game::Game& game) {
    auto& b = game.bracket;
    const auto& info = game.world.info;
    matches::LineContext c;
    // The pointer tables map k from 1 onward to the context's numbered fields, so kEntrants must
    // be at most 8 and kRevealed at most 6.
    std::string* entrants[] = {&c.q1, &c.q2, &c.q3, &c.q4, &c.q5, &c.q6, &c.q7, &c.q8};
    for (int k = 1; k <= BracketScreen::kEntrants; ++k) *entrants[k - 1] = b.entrant(k).name.caption;
    std::string* revealed[] = {&c.s1, &c.s2, &c.s3, &c.s4, &c.f1, &c.f2};
    for (int k = 1; k <= BracketScreen::kRevealed; ++k) *revealed[k - 1] = b.revealed(k).caption;
    c.tournamentWinner = b.winner;
    c.title = game.booking.tournamentTitleCombo.text;
    c.year = game.main.year;
    c.settingsItem3 = s::read(info, s::fullName);
    c.mondayShowInRatings = s::read(info, s::mondayShowInRatings);
    c.midweekShow = s::read(info, s::midweekShow);
    c.interviewer1 = game.world.interviewer1;
    c.interviewer2 = game.world.interviewer2;
    return c;
}

namespace {

// The night's commentary, each line expanded as it is told.
class Commentary {
public:
    explicit Commentary(game::Game& game) : game_(game) {}
    // A fresh context per line picks up the reveals made between lines; boutWinner stays empty for
    // lines outside a bout.
    void say(std::string_view line, const std::string& boutWinner = {}) {
        matches::LineContext c = tournamentContext(game_);
        c.boutWinner = boutWinner;
        game_.bracket.commentaryLines.push_back(matches::expand(line, c));
    }
    void say(std::span<const std::string_view> lines, const std::string& boutWinner = {}) {
        for (std::string_view line : lines) say(line, boutWinner);
    }

private:
    game::Game& game_;
};

// One stage's morale cut over its n slots, whose names are the labels given.
void stagecut(game::Game& game, std::span<ui::Label* const> names) {
    // Label k pairs with entertainment slot k+1, so the stage's men must already sit in slots 1 to
    // n in label order. Each roster row with that name takes its morale cut; a zero cut leaves the
    // slot as it is.
    for (size_t k = 0; k < names.size(); ++k) {
        std::string& ent = game.bracket.ent(static_cast<int>(k) + 1);
        game.roster.table.forEachNamed(names[k]->caption, [&](const roster::Wrestler& w) {
            if (int cut = shownight::moralecut(val(w.morale))) state::add(ent, -cut);
        });
    }
}

struct Bout {
    double value;
    std::string vs;
};

Bout bout(const std::string& first, const std::string& second, double value) {
    return {value, first + " vs " + second};
}

void ifbest(game::Game& game, const Bout& b) {
    auto& br = game.bracket;
    // Strictly greater, so a tie keeps the earlier bout as the best.
    if (b.value <= val(br.bestmatch)) return;
    br.bestmatch = text(b.value);
    br.bestmatchvs = b.vs;
}

void ifworst(game::Game& game, const Bout& b) {
    auto& br = game.bracket;
    // Strictly less, so a tie keeps the earlier bout as the worst.
    if (b.value >= val(br.worstmatch)) return;
    br.worstmatch = text(b.value);
    br.worstmatchvs = b.vs;
}

// The cue of reveal k, its place in the commentary kept for the playback.
void cue(game::Game& game, Commentary& commentary, int k) {
    // Taken before the cue is said, this is the cue line's index in the queue. The playback shows
    // the line at index i when lineOnScreen equals i, so the reveal turns white as this line
    // appears.
    game.bracket.cueAt[k - 1] = game.bracket.commentaryLines.size();
    commentary.say(kCueLines[k - 1]);
}

// The bout's coin: 1 the first-named man wins.
bool firstwins(game::Game& game) { return game.dice.draw(2) == 1; }

void quarterfinals(game::Game& game, Commentary& commentary) {
    auto& b = game.bracket;
    const std::span<const std::string_view> after[] = {kAfterQuarterFinal1, kAfterQuarterFinal2,
                                                       kAfterQuarterFinal3, kAfterQuarterFinal4};
    for (int k = 1; k <= 4; ++k) {
        commentary.say(kQuarterFinals[k - 1]);
        commentary.say(kQuarterFinalWinnerIs);
        // Bout k pits entrants 2k-1 and 2k; for k = 3, the winner is entrant 5 or 6.
        const int w = firstwins(game) ? 2 * k - 1 : 2 * k;
        const std::string x = b.entrant(w).name.caption;
        b.revealed(k).caption = x;
        // The winner's entertainment moves down into slot k, leaving slots 1 to 4 holding the
        // semi-finalists in bracket order. Overwriting slot k is harmless, since later bouts read
        // only slots 2k+1 and above.
        b.ent(k) = b.ent(w);
        commentary.say(kBoutWinner, x);
        commentary.say(after[k - 1], x);
        // The cue follows the bout's lines, so a semi-finalist appears on the bracket only once
        // his win has been told.
        cue(game, commentary, k);
    }
}

void semifinals(game::Game& game, Commentary& commentary) {
    auto& b = game.bracket;
    for (int k = 1; k <= 2; ++k) {
        commentary.say(kSemiFinals[k - 1]);
        commentary.say(kSemiFinalWinnerIs);
        const int w = firstwins(game) ? 2 * k - 1 : 2 * k;
        // Semi k pits revealed slots 2k-1 and 2k; its winner fills revealed slot 4+k, a finalist
        // slot.
        const std::string x = b.revealed(w).caption;
        b.revealed(4 + k).caption = x;
        // After both semis, slots 1 and 2 hold the finalists' entertainment, as
        // totalentmoralefinal needs.
        b.ent(k) = b.ent(w);
        commentary.say(kBoutWinner, x);
        commentary.say(kThroughToTheFinal, x);
        cue(game, commentary, 4 + k);
    }
}

void welcome(game::Game& game, Commentary& commentary) {
    const std::string profile = s::read(game.world.info, s::profile);
    const std::string& day = game.main.day;
    // The checks are independent, so a night can add several welcome lines or none.
    if (shell::midweekShowDay(game)) commentary.say(kWelcomeToMidweekShow);
    if (profile == "2" && day == "Monday") commentary.say(kWelcomeToMondayShow);
    if (profile == "1" && day == "Monday") commentary.say(kWelcomeEveryoneToMondayShow);
    if (profile == "1" && shownight::ppvnight(day)) commentary.say(kWelcomeToKingOfTheRing);
}

}  // namespace

void takeofftotalentformorale(game::Game& game) {
    auto& b = game.bracket;
    ui::Label* const names[] = {&b.qfinal1, &b.qfinal2, &b.qfinal3, &b.qfinal4,
                                &b.qfinal5, &b.qfinal6, &b.qfinal7, &b.qfinal8};
    stagecut(game, names);
}

void totalentmoralechange2(game::Game& game) {
    auto& b = game.bracket;
    ui::Label* const names[] = {&b.sfinal1, &b.sfinal2, &b.sfinal3, &b.sfinal4};
    stagecut(game, names);
}

void totalentmoralefinal(game::Game& game) {
    auto& b = game.bracket;
    ui::Label* const names[] = {&b.final1, &b.final2};
    stagecut(game, names);
}

void tournament(game::Game& game) {
    auto& b = game.bracket;
    const bool ppv = shownight::ppvnight(game.main.day);
    const std::string title = game.booking.tournamentTitleCombo.text;
    const bool aTitle = title != "No Title";

    game.dialogs.inform("All 8 participants in the tournament have now been chosen.");
    // All six reveals start blue; the playback turns each white at its cue.
    for (int k = 1; k <= BracketScreen::kRevealed; ++k) b.revealed(k).foreColour = ui::colour::blue;

    // The quarter-finals' intake; the first bout is both the best and the worst so far.
    takeofftotalentformorale(game);
    // The entertainment is summed after the quarter-final morale cut; the draw is summed over all
    // eight entrants.
    for (int k = 1; k <= BracketScreen::kEntrants; ++k) state::add(b.totalent, val(b.ent(k)));
    for (int k = 1; k <= BracketScreen::kEntrants; ++k) state::add(b.totalpop, val(b.entrant(k).pop));
    auto quarterfinal = [&](int k) {
        return bout(b.entrant(2 * k - 1).name.caption, b.entrant(2 * k).name.caption,
                    val(b.ent(2 * k - 1)) + val(b.ent(2 * k)));
    };
    const Bout first = quarterfinal(1);
    // Seeding both ends from bout 1 means bouts 2 to 4 compare against a real bout, not the 200
    // and 0 that starttournament set.
    b.worstmatch = b.bestmatch = text(first.value);
    b.worstmatchvs = b.bestmatchvs = first.vs;
    for (int k = 2; k <= 4; ++k) ifworst(game, quarterfinal(k));
    for (int k = 2; k <= 4; ++k) ifbest(game, quarterfinal(k));

    // The playback counts lines from this night's first; the cues are placed from it.
    b.commentaryLines.clear();
    b.lineOnScreen = 0;
    Commentary commentary(game);
    welcome(game, commentary);
    if (ppv)
        commentary.say(kTonightKingOfTheRing);
    else
        commentary.say(aTitle ? kTonightForTheTitle : kTonightNoTitle);
    commentary.say(kFirstMatch);
    quarterfinals(game, commentary);

    // The cut runs on slots 1 to 4, which quarterfinals filled with the semi-finalists' values.
    totalentmoralechange2(game);
    for (int k = 1; k <= 4; ++k) state::add(b.totalent, val(b.ent(k)));
    const Bout semi1 = bout(b.sfinal1.caption, b.sfinal2.caption, val(b.ent1) + val(b.ent2));
    const Bout semi2 = bout(b.sfinal3.caption, b.sfinal4.caption, val(b.ent3) + val(b.ent4));
    // Best and worst each compare only against their own field, so their order here does not
    // change either result.
    for (const Bout& semi : {semi1, semi2}) ifbest(game, semi);
    for (const Bout& semi : {semi1, semi2}) ifworst(game, semi);

    commentary.say(firstwins(game) ? kInterviewWithSemiFinalist2 : kInterviewWithSemiFinalist4);
    commentary.say(kSemiFinalsBegin);
    semifinals(game, commentary);
    commentary.say(kFinalistsCollide);

    totalentmoralefinal(game);
    // totalent ends as the sum of 8 quarter-final, 4 semi-final and 2 final slot values.
    for (int k = 1; k <= 2; ++k) state::add(b.totalent, val(b.ent(k)));
    const Bout final = bout(b.final1.caption, b.final2.caption, val(b.ent1) + val(b.ent2));
    ifworst(game, final);
    ifbest(game, final);

    commentary.say(kFinalInterview);
    if (!ppv && aTitle) commentary.say(kFinalistForTheTitle);
    if (!aTitle) commentary.say(kFinalistWinningStreak);
    if (ppv) commentary.say(kFinalistKingOfTheRing);
    commentary.say(kFinal);
    // The final's coin is drawn after kFinal is queued and before kTournamentWinner is expanded,
    // so that line already names the winner.
    b.winner = firstwins(game) ? b.final1.caption : b.final2.caption;
    commentary.say(kTournamentWinner);
    if (!ppv && aTitle) commentary.say(kWinsTheTitle);
    if (ppv) commentary.say(kKingOfTheRing);

    addtvpop(game);
    // The same total draw gives a smaller PPV percentage: a draw of 550 makes 55 on a TV night, 50
    // on a PPV.
    double divisor = 1000;
    if (ppv) {
        business::spendpromotion(game, b.totalpop);
        divisor = 1100;
    }
    // Whole numbers over whole divisors: floored exactly, never a hair under.
    b.percentagepop = text(Int(val(b.totalpop) * 100 / divisor));
    // For example, a total entertainment of 1200 gives 80.
    b.percentageent = text(Int(val(b.totalent) * 100 / 1500));
    ratings(game);

    matches::LineContext news;
    news.best = b.bestmatchvs;
    news.worst = b.worstmatchvs;
    // The news is written only after the final has been compared, so best and worst cover all
    // seven bouts.
    for (std::string_view line : ppv ? kPpvNews : kShowNews) contracts::appendnews(game, line, news);

    changeaverage(game);
    newchampion(game);
    feuds::feudheat(game);
    shownight::weretheybooked(game);
    game.night.cardList.clear();

    // Rows 6 and 7 of the results screen are hidden on a tournament night.
    for (int k : {6, 7}) ui::setVisible({&game.results.row(k).match, &game.results.row(k).matchtype}, false);

    // The first line is shown now and dropped from the queue, matching lineOnScreen = 0; each
    // Space then shows the next line.
    b.commentary.caption = state::itemAt(b.commentaryLines, 0);
    if (!b.commentaryLines.empty()) b.commentaryLines.erase(b.commentaryLines.begin());
    b.show();
    game.profile.hide();
}

}  // namespace events
