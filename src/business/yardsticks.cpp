/*
 * Sorts a measured value into numbered bands, each band tested as its own condition, and averages
 * the roster's morale. The draw, prestige and morale bands use strict bounds on whole numbers, so
 * a fractional value can meet two bands. The rating, buy rate and balance bands use half-open
 * ranges, so each value meets exactly one band.
 */
#include "business/yardsticks.h"

#include "game/game.h"
#include "state/value.h"

namespace business {

using state::val;

Bands championdrawbands(double p, double e) {
    Bands met;
    // Example with e = 100: p = 50.5 meets band 0 (below 51) and band 1 (between 50 and 71); p =
    // 50 meets band 0 only.
    if (p < e - 49) met.push_back(0);
    if (e - 50 < p && p < e - 29) met.push_back(1);
    if (e - 30 < p && p < e - 19) met.push_back(2);
    if (e - 20 < p && p < e - 13) met.push_back(3);
    if (e - 14 < p && p < e - 8) met.push_back(4);
    if (e - 9 < p && p < e + 1) met.push_back(5);
    if (p > e) met.push_back(6);
    return met;
}

Bands prestigebands(const std::string& value) {
    const double v = val(value);
    Bands met;
    // Band 0 tests the text, not its number, so only the exact text "60" meets it.
    if (value == "60") met.push_back(0);
    if (54 < v && v < 60) met.push_back(1);
    if (49 < v && v < 55) met.push_back(2);
    if (39 < v && v < 50) met.push_back(3);
    if (29 < v && v < 40) met.push_back(4);
    if (19 < v && v < 30) met.push_back(5);
    if (9 < v && v < 20) met.push_back(6);
    if (v < 10) met.push_back(7);
    return met;
}

Bands moralebands(double m) {
    Bands met;
    // m = 80.5 meets band 0 and band 1; m = 80 meets band 1 only.
    if (m > 80) met.push_back(0);
    if (70 < m && m < 81) met.push_back(1);
    if (60 < m && m < 71) met.push_back(2);
    if (50 < m && m < 61) met.push_back(3);
    if (40 < m && m < 51) met.push_back(4);
    if (30 < m && m < 41) met.push_back(5);
    if (m < 31) met.push_back(6);
    return met;
}

Bands mondayratingbands(double r, double e) {
    Bands met;
    // Example with e = 3: r = 2.2 lies in (2, 2.5] and meets band 4 only.
    if (r > e + 1) met.push_back(0);
    if (e + 0.5 < r && r <= e + 1) met.push_back(1);
    if (e < r && r <= e + 0.5) met.push_back(2);
    if (e - 0.5 < r && r <= e) met.push_back(3);
    if (e - 1 < r && r <= e - 0.5) met.push_back(4);
    if (e - 1.5 < r && r <= e - 1) met.push_back(5);
    if (e - 2.5 < r && r <= e - 1.5) met.push_back(6);
    if (r <= e - 2.5) met.push_back(7);
    return met;
}

Bands buyratebands(double b, double e) {
    Bands met;
    // Band 0 is the lowest buy rate here. Example: e = 2, b = 1.75 lies in (1.7, 1.9] and meets
    // band 4.
    if (b <= e - 0.85) met.push_back(0);
    if (e - 0.85 < b && b <= e - 0.7) met.push_back(1);
    if (e - 0.7 < b && b <= e - 0.5) met.push_back(2);
    if (e - 0.5 < b && b <= e - 0.3) met.push_back(3);
    if (e - 0.3 < b && b <= e - 0.1) met.push_back(4);
    if (e - 0.1 < b && b <= e) met.push_back(5);
    if (e < b && b <= e + 0.2) met.push_back(6);
    if (b > e + 0.2) met.push_back(7);
    return met;
}

Bands balancebands(double c, double e) {
    constexpr double million = 1000000;
    Bands met;
    // Example with e = 10 million: c = -6 million lies in (-7.5, -5] million and meets band 4.
    if (c > e + 15 * million) met.push_back(0);
    if (e + 5 * million < c && c <= e + 15 * million) met.push_back(1);
    if (e - 5 * million < c && c <= e + 5 * million) met.push_back(2);
    if (e - 15 * million < c && c <= e - 5 * million) met.push_back(3);
    if (e - 17.5 * million < c && c <= e - 15 * million) met.push_back(4);
    if (e - 20 * million < c && c <= e - 17.5 * million) met.push_back(5);
    if (e - 22.5 * million < c && c <= e - 20 * million) met.push_back(6);
    if (e - 24 * million < c && c <= e - 22.5 * million) met.push_back(7);
    if (c <= e - 24 * million) met.push_back(8);
    return met;
}

double averagemorale(game::Game& game) {
    auto& total = game.world.totalmorale;
    total = "0";
    const auto& table = game.roster.table;
    // Row 0 of the roster table is skipped, so count() - 1 rows are averaged.
    for (int i = 1; i < table.count(); ++i) state::add(total, val(table[i].morale));
    const int wrestlers = table.count() - 1;
    // An empty or one-row table leaves no wrestlers and gives "0". Otherwise the whole part is
    // kept; for example, morales of 70, 75 and 81 sum to 226 and average 75.
    if (wrestlers > 0) total = state::text(state::Int(val(total) / wrestlers));
    else total = "0";
    return val(total);
}

}  // namespace business
