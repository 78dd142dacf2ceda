/*
 * Builds a TestGame with one placeholder wrestler, blank world info with the profile line set to
 * 1, match number 2 and no title on the line. A test then fills card slots, match type, feuds and
 * the push list before play() runs the match creator. Afterwards the morale and pop lookups read
 * the roster, and report and result expose the working report lines and result line.
 */
#pragma once
// A game with a small roster of our own and a match card booked directly,
// as the booking screen leaves it, for the match engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "matches/engine/dispatch.h"
#include "roster/roster_screen.h"
#include "shell/settings.h"
#include "support/harness.h"

namespace match_testing {

using Lines = std::vector<std::string>;

struct Man {
    std::string name;
    std::string ringstyle = "Basic Wrestler";
    std::string faceheel = "Face";
    std::string finisher = "Slam";
    std::string finishertype = "p";
    std::string pop = "60";
    std::string tagteam = "None";
};

struct MatchGame : testing_support::TestGame {
    MatchGame() {
        roster::Wrestler placeholder;
        placeholder.names = "Placeholder";
        placeholder.morale = "50";
        game.roster.table.append(placeholder);
        game.world.info.assign(shell::settings::kInfoLines, "");
        game.world.info[shell::settings::profile] = "1";
        game.booking.matchnum.caption = "2";
        game.booking.titleonline.text = "None";
    }

    // Returns the morale of the last roster entry that forEachNamed visits for name, or "(none)"
    // when it visits none.
    std::string morale(const std::string& name) {
        std::string m = "(none)";
        game.roster.table.forEachNamed(name, [&](roster::Wrestler& w) { m = w.morale; });
        return m;
    }
    std::string pop(const std::string& name) {
        std::string p = "(none)";
        game.roster.table.forEachNamed(name, [&](roster::Wrestler& w) { p = w.pop; });
        return p;
    }

    // Card slot k as the booking fills it.
    void book(int k, const Man& m) {
        auto s = game.night.slot(k);
        s.wrestler = m.name;
        s.ringstyle = m.ringstyle;
        s.faceheel = m.faceheel;
        s.finisher = m.finisher;
        s.finishertype = m.finishertype;
        s.pop = m.pop;
        s.tagteam = m.tagteam;
        // Man has no manager, faction or weapon, so every booked slot gets None, None and a chair.
        s.manager = "None";
        s.faction = "None";
        s.weapon = "a chair";
    }
    void define(const std::string& matchtype, const std::string& stipulation) {
        game.booking.matchtype.text = matchtype;
        game.booking.stipulation.text = stipulation;
    }
    void feud(int n, const std::string& a, const std::string& b, const std::string& c = "", const std::string& d = "") {
        auto f = game.feuds.slot(n);
        f.a = a;
        f.b = b;
        f.c = c;
        f.d = d;
    }
    void push(const std::vector<std::string>& names) { game.deals.pushList.items = names; }

    // The per-match step's last call, every draw scripted.
    void play() {
        matches::matchcreator(game);
        // Any queued draw the engine did not take fails the test, so a script must match the
        // engine's draws exactly.
        EXPECT_EQ(dice.remaining(), 0u) << "draws left unused";
    }
    const Lines& report() const { return game.night.tempmatch; }
    const std::string& result() const { return game.lineup.matchresult; }
};

}  // namespace match_testing
