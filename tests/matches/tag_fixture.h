#pragma once
// A tag team match of four men of our own, their alignments by letter, the
// winning side by the push list, and rival teams of two men each.
#include <algorithm>
#include <string>
#include <vector>

#include "match_fixture.h"
#include "shell/settings.h"
#include "support/roster_rows.h"
#include "titles/champions_screen.h"

namespace match_testing {

struct TagScriptGame : MatchGame {
    static constexpr const char* kMen[] = {"Rex Calder", "Dunmore", "Ty Orne", "Lou Barr"};

    TagScriptGame() {
        for (const char* n : kMen)
            testing_support::addWrestler(game, {.names = n, .pop = "60", .tagteam = "no", .morale = "50"});
        testing_support::addWrestler(game, {.names = "Mo Hale", .pop = "60", .tagteam = "Dark Tide", .morale = "50"});
        testing_support::addWrestler(game, {.names = "Jo Kett", .pop = "60", .tagteam = "Dark Tide", .morale = "50"});
        testing_support::addWrestler(game, {.names = "Al Voss", .pop = "60", .tagteam = "Red Sun", .morale = "50"});
        testing_support::addWrestler(game, {.names = "Cy Brand", .pop = "60", .tagteam = "Red Sun", .morale = "50"});
        const char* finishers[] = {"Calder Drop", "Dun Lock", "Orne Bomb", "Barr Crab"};
        const char* weapons[] = {"a chair", "a kendo stick", "a lead pipe", "a trash can"};
        for (int s = 1; s <= 4; ++s) {
            book(s, {.name = kMen[s - 1], .finisher = finishers[s - 1]});
            game.night.slot(s).weapon = weapons[s - 1];
        }
        define("Tag Team", "None");
    }

    // Alignments of card slots 1 to 4: F "Face", H "Heel", f "face", - empty.
    void align(const std::string& letters) {
        for (int s = 1; s <= 4; ++s) {
            const char c = letters.at(s - 1);
            game.night.slot(s).faceheel = c == 'F' ? "Face" : c == 'H' ? "Heel" : c == 'f' ? "face" : "";
        }
    }
    void finishertypes(const std::string& type) {
        for (int s = 1; s <= 4; ++s) game.night.slot(s).finishertype = type;
    }
    // Both men of the side pushed: it wins without a coin.
    void wins(int side) { push({kMen[2 * side - 2], kMen[2 * side - 1]}); }
    // The side, by its first card slot, feuds with a pair sharing a roster team.
    void feuds(int side, const std::string& a, const std::string& b) {
        feud(side, kMen[2 * side - 2], kMen[2 * side - 1], a, b);
    }

    // The tag titles on the line, held by two men shown as `holders`.
    void tagTitlesOnTheLine(const std::string& holders, const std::string& a, const std::string& b) {
        game.world.info[shell::settings::beltName(titles::kTagBelt)] = "Pairs Titles";
        game.main.month = "March";
        game.main.number = "14";
        game.main.year = "2000";
        game.champions.belt6Champions.caption = holders;
        game.champions.tagchamp1 = a;
        game.champions.tagchamp2 = b;
        game.booking.titleonline.text = "Pairs Titles";
    }

    int winLines() const {
        return static_cast<int>(std::count_if(report().begin(), report().end(), [](const std::string& l) {
            return l.ends_with(" win the match!");
        }));
    }
    std::string line(size_t k) const { return k < report().size() ? report()[k] : "(none)"; }
};

}  // namespace match_testing
