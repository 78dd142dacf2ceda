#pragma once
// Two men on the card of a stipulation match, a title that can be put on the
// line, and the report read back in pieces.
#include <string>
#include <vector>

#include "match_fixture.h"
#include "matches/engine/report.h"
#include "support/roster_rows.h"
#include "titles/title_records.h"

namespace match_testing {

struct SpecialGame : MatchGame {
    explicit SpecialGame(const std::string& stipulation = "Cage Match") {
        testing_support::addWrestler(game, {.names = "Rex Calder", .pop = "60", .tagteam = "no", .morale = "50"});
        testing_support::addWrestler(game, {.names = "Dunmore", .pop = "60", .tagteam = "no", .morale = "50"});
        card({.name = "Rex Calder"}, {.name = "Dunmore"});
        define("Singles", stipulation);
    }
    // Card slots 1 and 2, each with a finisher of his own.
    void card(Man one, Man two) {
        if (one.finisher == "Slam") one.finisher = "Calder Drop";
        if (two.finisher == "Slam") two.finisher = "Grave Lock";
        book(1, one);
        book(2, two);
    }
    void managers(const std::string& m1, const std::string& m2) {
        game.night.manager1 = m1;
        game.night.manager2 = m2;
    }
    // As the singles front hands over to the ladder and no-disqualification
    // scripts: the winner code, the header, and the man of card slot
    // `holder` on offence.
    void handover(const std::string& code, int holder) {
        auto& night = game.night;
        night.whowins = code;
        night.tempmatch = {night.wrestler1 + " vs " + night.wrestler2};
        night.titlechecked = false;
        auto on = night.slot(holder), off = night.slot(3 - holder);
        matches::setadvantage(game, on.wrestler, on.ringstyle, off.wrestler, off.ringstyle);
    }
    // "Second Title" on the line, held by `holder`.
    void titleOnTheLine(const std::string& holder) {
        game.world.info[shell::settings::beltName(2)] = "Second Title";
        game.booking.titleonline.text = "Second Title";
        game.champions.holder(2).caption = holder;
        titles::workingchamp(game, 2) = holder;
    }
    const std::string& champion() { return titles::workingchamp(game, 2); }
    // The report from line `from` on.
    Lines after(size_t from) const {
        const Lines& r = report();
        return from < r.size() ? Lines(r.begin() + static_cast<long>(from), r.end()) : Lines{};
    }
};

}  // namespace match_testing
