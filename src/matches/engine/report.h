#pragma once
// The runtime every match script writes through: the match report, the
// clean-win line with its title check, the result line and the filing.
//
// A simulation started by the dispatch sets the winner code
// (`game.night.whowins`), builds its context and starts the report; a script
// it hands over to builds a Report of its own and only says lines:
//     Report r(game, matchContext(game));
//     r.say(kFairFinishPin);            // every line of a table, in order
//     r.win(kWinsTheMatch);             // then the title check
//     r.result(kDefeats);
//     r.file();
#include <span>
#include <string>
#include <string_view>

#include "matches/engine/lines.h"

#include "game/fwd.h"

namespace matches {

class Report {
public:
    Report(game::Game& game, LineContext context);

    // Names and moves the lines are expanded with; a script may set its own
    // fields (a drawn faction member, the referee) before it says them.
    LineContext ctx;

    // Empties the match report and writes its header: a new match, whose
    // title check has not run yet.
    void start(std::string_view header);
    // Appends one line. The advantage holder is read as the line is said.
    void say(std::string_view line);
    // Appends every line of a table, in order.
    void say(std::span<const std::string_view> lines);
    // The line announcing a clean win, then at once the title check, which
    // runs at most once per match.
    void win(std::string_view line);
    // Sets the result line.
    void result(std::string_view line);
    // Files the match: the last step of every match.
    void file();

private:
    game::Game& game_;
};

// The context of the match on the card: card slots, sides, the title on the
// line, and the winner's and loser's roles as the winner code gives them
// ("1", "2", "3": that card slot or side wins; any other code leaves the
// roles empty).
LineContext matchContext(game::Game& game);

// Files the current match under its number: the match number reads the
// match's number plus one ("2" files match 1, ... "8" match 7; any other
// text files nothing). Results line and filed report are replaced, the
// report copied whole; the working stores are left as they are.
void putintomatchlist(game::Game& game);

// The advantage holder: `onOffence` with his ring style against `onDefence`.
void setadvantage(game::Game& game, const std::string& onOffence, const std::string& offenceStyle,
                  const std::string& onDefence, const std::string& defenceStyle);

// The winner code of a two-man match by the push list, item by item: "1" or
// "2" for a lone pushed man, "b" for both, "r" for neither.
std::string pushwinner(game::Game& game, const std::string& w1, const std::string& w2);
// A uniform draw from 1 to n as a winner code.
std::string drawwinner(game::Game& game, int n);

}  // namespace matches
