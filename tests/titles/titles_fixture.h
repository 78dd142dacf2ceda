/*
 * TitlesGame fills the settings with every belt's name and caption, a fixed date, one roster row
 * and known audiences. It also gives helpers to find a wrestler, crown holders and read the news.
 * Holders are set on the champions screen together with their reign, so code that works on the
 * working champions needs them loaded first.
 */
#pragma once
// A running game set up directly: settings with belt names and captions, a
// calendar, a few wrestlers and title holders of our own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "shell/settings.h"
#include "support/harness.h"
#include "titles/champions_screen.h"

namespace titles_testing {

// Indexed by belt number minus one; the sixth entry is the pairs belt.
inline const char* const kBeltNames[] = {"Crown Title", "Iron Title", "Bronze Title",
                                         "Flyweight Title", "Brawl Title", "Pairs Titles"};
inline const char* const kBeltCaptions[] = {"Crown Champion", "Iron Champion", "Bronze Champion",
                                            "Flyweight Champion", "Brawl Champion", "Pairs Champions"};

// Not a gtest fixture itself, so a table of cases can make one game per case.
struct TitlesGame : testing_support::TestGame {
    TitlesGame() {
        auto& info = game.world.info;
        // Every info line exists and starts empty before the lines the titles read are filled in.
        info.assign(shell::settings::kInfoLines, "");
        info[shell::settings::promotionCode] = "WWF";
        info[shell::settings::expectedChampionDraw] = "80";
        for (int b = 1; b <= titles::kBelts; ++b) {
            info[shell::settings::beltName(b)] = kBeltNames[b - 1];
            info[shell::settings::beltCaption(b)] = kBeltCaptions[b - 1];
        }
        auto& m = game.main;
        m.day = "Monday";
        // The date gives history entries their March 14 2000 prefix and makes 14 the day that a
        // startday is checked against.
        m.number = "14";
        m.month = "March";
        m.year = "2000";
        roster::Wrestler placeholder;
        placeholder.names = "Placeholder";
        // The roster starts with this one row, ahead of any wrestler a test adds.
        game.roster.table.append(placeholder);
        auto& tv = game.tv;
        // Known audiences let tests check exact changes, e.g. 500 to 497 after two verdicts.
        tv.show1aud = "500";
        tv.show2aud = "400";
        tv.ppvaud = "200";
        tv.show1att = "5000";
        tv.show2att = "4000";
        tv.ppvatt = "9000";
    }

    // Returns the first row whose name matches exactly, by reference so a test can change it, and
    // throws runtime_error when no row matches.
    roster::Wrestler& wrestler(const std::string& name) {
        for (auto& w : game.roster.table)
            if (w.names == name) return w;
        throw std::runtime_error("no wrestler " + name);
    }

    // Sets only the screen caption and the current reign; the record and the working champions are
    // left as they are.
    void crown(int belt, const std::string& holder, const std::string& reign) {
        game.champions.holder(belt).caption = holder;
        game.titleHistory.currentreign(belt) = reign;
    }
    void crownTag(const std::string& text, const std::string& a, const std::string& b, const std::string& reign) {
        crown(titles::kTagBelt, text, reign);
        game.champions.tagchamp1 = a;
        game.champions.tagchamp2 = b;
    }
    // A copy of the whole list so far, so each call sees everything announced since the game was
    // built.
    std::vector<std::string> news() const { return game.news.newslist; }
};

}  // namespace titles_testing
