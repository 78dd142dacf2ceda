/*
 * Decides where a departing wrestler goes and how the news names that promotion. It moves his
 * record into that promotion's source roster and applies the rating and audience effects of his
 * leaving. The promotion code is the common thread: destinationdraw produces one, and the other
 * functions compare it with the codes held in the world settings. Both the draw and the effects
 * key on draw value (pop).
 */
#include "market/departures.h"

#include <array>

#include "game/game.h"
#include "market/rows.h"
#include "shell/settings.h"
#include "state/value.h"

namespace market {

namespace {

std::string info(const game::Game& game, int i) { return shell::settings::read(game.world.info, i); }

// 0 for band A (above 95), 1 for B (above 90), 2 for C (above 85); -1 for none.
int band(double pop) {
    if (pop > 95) return 0;
    if (pop > 90) return 1;
    if (pop > 85) return 2;
    return -1;
}

}  // namespace

std::string destinationdraw(game::Game& game, double pop) {
    const std::string rival = info(game, shell::settings::rivalCode);
    const std::string third = info(game, shell::settings::thirdCode);
    if (pop >= 90) return rival;
    const std::string other = shell::settings::kOtherCode;
    // From 80 to 89, the rival takes him on 1 to 4 of 5. From 70 to 79, a die of 8 gives the third
    // promotion on 1, the rival on 2 to 6 and Other on 7 or 8. From 60 to 69, a die of 6 gives the
    // rival on 1, the third on 2 to 4 and Other on 5 or 6. Below 60, the third promotion takes him
    // on 1 of 4.
    if (pop >= 80) return game.dice.draw(5) <= 4 ? rival : other;
    if (pop >= 70) {
        const int d = game.dice.draw(8);
        return d == 1 ? third : d <= 6 ? rival : other;
    }
    if (pop >= 60) {
        const int d = game.dice.draw(6);
        return d == 1 ? rival : d <= 4 ? third : other;
    }
    return game.dice.draw(4) == 1 ? third : other;
}

std::string joinedpromotion(const game::Game& game, const std::string& code) {
    const shell::settings::Named to = shell::settings::named(game.world.info, code);
    std::string joined;
    // Later tests overwrite earlier ones, so a code flagged for several promotions reads as the
    // last. The rival counts only while a rival roster exists.
    if (to.rival && game.world.rivalRoster()) joined = info(game, shell::settings::rivalDisplayName);
    if (to.third) joined = info(game, shell::settings::thirdDisplayName);
    if (to.other) joined = "another Promotion";
    return joined;
}

void transferfromroster(game::Game& game, int r, const std::string& code) {
    const shell::SourceWrestler record = sourcerow(game.roster.table[r]);
    auto& world = game.world;
    const shell::settings::Named to = shell::settings::named(world.info, code);
    // Each test stands alone; the own slot is never a destination.
    if (shell::SourceRoster* rival = world.rivalRoster(); to.rival && rival) rival->append(record);
    if (to.third) world.ecw.append(record);
    if (to.other) world.other.append(record);
}

void transferbetween(shell::SourceRoster& from, int i, shell::SourceRoster& to) {
    if (i < 1 || i >= from.count()) return;
    // Appending comes before removing because, once row i is removed, from[i] would be the next
    // record. Row 0 and indexes past the end are refused.
    to.append(from[i]);
    from.remove(i);
}

void removebyname(game::Game& game, const std::string& name) { removeNamed(game.roster.table, name); }

void removeleavers(game::Game& game) { removeAllNamed(game.roster.table, game.main.leaverList); }

void departureeffects(game::Game& game, double pop, const std::string& code, Departure who) {
    const int b = band(pop);
    if (b < 0) return;
    static constexpr std::array<std::array<double, 3>, 4> kRivalRise = {{
        {100, 50, 10},   // contract expiry
        {120, 90, 30},   // accepted offer
        {120, 90, 30},   // release
        {40, 20, 10},    // raid
    }};
    auto& tv = game.tv;
    if (code == info(game, shell::settings::rivalCode)) {
        // The row is the Departure value and the column is the band. For example, a 92-pop
        // wrestler (band 1) leaving by an accepted offer lifts both ends of the rival's range by
        // 90.
        const double rise = kRivalRise[static_cast<size_t>(who)][b];
        state::add(tv.opphighestrating, rise);
        state::add(tv.opplowestrating, rise);
    }
    // A raid changes only the rival's range; the audience and attendance potentials stay as they
    // are.
    if (who == Departure::raid) return;
    static constexpr std::array<std::array<double, 3>, 6> kLoss = {{
        {90, 40, 25}, {700, 300, 150}, {50, 20, 10}, {400, 200, 80}, {20, 10, 5}, {800, 400, 200}}};
    std::string* const potentials[] = {&tv.show1aud, &tv.show1att, &tv.show2aud, &tv.show2att, &tv.ppvaud, &tv.ppvatt};
    // Entry k of kLoss pairs with potentials[k]. A 96-pop leaver (band 0) takes 90 off show 1's
    // audience and 700 off its attendance.
    for (size_t k = 0; k < kLoss.size(); ++k) state::add(*potentials[k], -kLoss[k][b]);
}

}  // namespace market
