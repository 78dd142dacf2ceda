/*
 * Scores the promotion each week and turns the score into the board's rating and news. boardscore
 * adds band points for the champion's draw, belt prestige, average morale, Monday rating, last PPV
 * buy rate and bank balance. Its divisor starts at 400, and gains 100 for a non-"Vacant" champion
 * and 100 once a PPV has run. weeklyreview makes the two a whole percentage from 0 to 100 and
 * stores and shows it. It then hands the percentage to boardverdict, which runs the six-week
 * warning through main.beingwarned.
 */
#include "business/board_review.h"

#include <array>
#include <string>

#include "business/ratings_records.h"
#include "business/yardsticks.h"
#include "contracts/news.h"
#include "game/game.h"
#include "shell/settings.h"
#include "state/value.h"

namespace business {

using state::text;
using state::val;

namespace {

// Points of each band, in the order the yardsticks number them.
constexpr std::array<double, 7> kChampionPoints = {0, 30, 50, 65, 75, 90, 100};
constexpr std::array<double, 8> kPrestigePoints = {100, 95, 85, 75, 50, 30, 20, 0};
constexpr std::array<double, 7> kMoralePoints = {100, 95, 80, 70, 50, 25, 10};
// The second promotion's board is harder on a rating well below the mark.
constexpr std::array<double, 8> kRatingPoints = {100, 95, 85, 70, 65, 50, 30, 20};
constexpr std::array<double, 8> kRatingPointsSecond = {100, 95, 85, 70, 65, 50, 20, 20};
constexpr std::array<double, 8> kBuyRatePoints = {25, 50, 60, 75, 85, 90, 95, 100};
// The last balance band costs points, and a balance at or below zero costs a further 50 below.
constexpr std::array<double, 9> kBalancePoints = {100, 90, 80, 70, 60, 50, 40, 30, -30};

// Sums the points of every band met; a band number past the table's end makes at() throw
// std::out_of_range.
template <size_t N>
double score(const Bands& met, const std::array<double, N>& points) {
    double sum = 0;
    for (int b : met) sum += points.at(b);
    return sum;
}

constexpr const char* kSurvived =
    "Your 6 week period is now over. We are satisfied with the improvements you have made during that period "
    "and so you will remain under contract with us.";
constexpr const char* kWarning =
    "We are very unhappy with your performance lately and have decided to allow you 6 weeks to show sufficient "
    "improvement. Should you fail to do so in 6 weeks time your contract with us will be terminated.";
constexpr const char* kUnderReview =
    "We are very unhappy with your performance lately and you are currently under review.";

}  // namespace

BoardScore boardscore(game::Game& game) {
    namespace set = shell::settings;
    const auto& info = game.world.info;
    auto item = [&info](int i) { return val(set::read(info, i)); };
    BoardScore s{0, 400};

    const std::string& champion = game.champions.belt1Champion.caption;
    // Adds points for each roster row carrying the champion's name, judged against the top-line
    // draw setting.
    game.roster.table.forEachNamed(champion, [&](const roster::Wrestler& w) {
        s.points += score(championdrawbands(val(w.pop), item(set::topLineDraw)), kChampionPoints);
    });
    if (champion != "Vacant") s.divisor += 100;

    s.points += score(prestigebands(game.world.topbeltvalue), kPrestigePoints);
    s.points += score(moralebands(averagemorale(game)), kMoralePoints);

    const std::string* rating = playersmondayrating(game);
    // A missing or empty rating adds no points, though its 100 stays in the divisor.
    if (rating && !rating->empty())
        s.points += score(mondayratingbands(val(*rating), item(set::expectedMondayRating)),
                          set::read(info, set::profile) == "2" ? kRatingPointsSecond : kRatingPoints);

    const std::string& buyrate = game.world.lastppvbuyrate;
    if (buyrate != kNoPpvYet) {
        s.points += score(buyratebands(val(buyrate), item(set::expectedPpvBuyRate)), kBuyRatePoints);
        s.divisor += 100;
    }

    const double balance = val(game.main.balance.caption);
    s.points += score(balancebands(balance, item(set::expectedBalance)), kBalancePoints);
    if (balance <= 0) s.points -= 50;
    return s;
}

void boardverdict(game::Game& game, double r) {
    auto& m = game.main;
    auto news = [&game](const char* line) { contracts::appendnews(game, line); };
    // A review while "y" takes a week off. When the count reaches "0", a rating of 60 or more
    // moves to "s" with six weeks set again; anything lower moves to "x" with the dismissal
    // notice.
    if (m.beingwarned == "y") {
        state::add(m.weeksleft, -1);
        if (m.weeksleft == "0") {
            if (r >= 60) {
                m.beingwarned = "s";
                news(kSurvived);
                m.weeksleft = "6";
            } else {
                news(contracts::kDismissalNotice);
                m.beingwarned = "x";
            }
        }
    }

    // Once survived or dismissed, the two middling lines are held back; ratings of 61 and up are
    // still reported.
    const bool decided = m.beingwarned == "s" || m.beingwarned == "x";
    if (r > 90) news("You are currently doing an excellent job.");
    if (r >= 81 && r <= 90) news("We are very pleased with your current performance.");
    if (r >= 71 && r <= 80) news("You are currently doing a good job.");
    if (r >= 61 && r <= 70) news("We are satisfied with your current performance.");
    if (r >= 51 && r <= 60 && !decided) news("We are not happy with your current performance.");
    if (r >= 41 && r <= 50 && !decided) news("We are very concerned about your current performance.");
    // Setting "y" makes the check below fire in the same call, so a first warning always comes
    // with the under-review line. From "s" or "x", a rating of 40 or less adds neither line.
    if (r <= 40 && m.beingwarned == "n") {
        news(kWarning);
        m.beingwarned = "y";
        m.weeksleft = "6";
    }
    if (r <= 40 && m.beingwarned == "y") news(kUnderReview);
}

void weeklyreview(game::Game& game) {
    const BoardScore s = boardscore(game);
    // The quotient first: 145 of 500 is 28, not 29.
    double r = state::Int(s.points / s.divisor * 100.0);
    // Example: 620 points over 600 gives 103, held at 100; a negative sum, such as a poor balance
    // alone, gives 0.
    if (r > 100) r = 100;
    if (r < 0) r = 0;
    auto& m = game.main;
    m.rating = text(r);
    showrating(game);
    boardverdict(game, r);
}

void showrating(game::Game& game) {
    auto& m = game.main;
    // An empty rating means no review has run, so the caption stays blank instead of a bare "%".
    m.ratingpluspercent.caption = m.rating.empty() ? "" : m.rating + "%";
}

}  // namespace business
