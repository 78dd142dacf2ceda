#pragma once
// The files a new game is built from: the source rosters, the manager lists,
// the promotion info files, the new-game data file and the starting rosters.
// Each reader tells the player what is wrong and gives nothing back, so that
// the caller can stop before it has changed any store.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/fwd.h"
#include "shell/new_game.h"
#include "state/fields.h"
#include "state/kinds.h"

namespace shell {

inline constexpr const char* kNewGameData = "newgamedata.qx1";
inline constexpr int kStartValues = 34;  // values per block of the new-game data file
// Values 1 to 34 of a block, by kind: the start's weekday, month, day and
// year; the next PPV (a text); the top belt's value; holders, tag champions and
// history lines (texts); then reigns, the rival's rating range, audiences and
// crowds, which the rules read as 0 when left empty.
inline constexpr std::array<state::Kind, kStartValues> kStartValueKinds = [] {
    using state::Kind;
    std::array<Kind, kStartValues> kinds{};
    kinds.fill(Kind::text);
    kinds[0] = Kind::weekday;
    kinds[1] = Kind::month;
    kinds[2] = Kind::whole;
    kinds[3] = Kind::year;
    kinds[5] = Kind::wholeOrEmpty;
    for (int value = 21; value <= kStartValues; ++value) kinds[value - 1] = Kind::wholeOrEmpty;
    return kinds;
}();
// What the label before each value of a block ends with, after the block's
// promotion ("Wolfridge Start Weekday"). The game takes the values by their
// place, never by their label: a label out of place only tells where the
// fields began to shift.
inline constexpr std::array<const char*, kStartValues> kStartValueLabels = {
    "Start Weekday",
    "Start Month",
    "Start Day",
    "Start Year",
    "Next PPV",
    "Top Belt Value",
    "Belt 1 Holder",
    "Belt 2 Holder",
    "Belt 3 Holder",
    "Belt 4 Holder",
    "Belt 5 Holder",
    "Tag Team Champions",
    "First Tag Champion",
    "Second Tag Champion",
    "Belt 1 History",
    "Belt 2 History",
    "Belt 3 History",
    "Belt 4 History",
    "Belt 5 History",
    "Belt 6 History",
    "Belt 1 Current Reign Days",
    "Belt 2 Current Reign Days",
    "Belt 3 Current Reign Days",
    "Belt 4 Current Reign Days",
    "Belt 5 Current Reign Days",
    "Belt 6 Current Reign Days",
    "Rival Rating Top",
    "Rival Rating Bottom",
    "Monday Audience",
    "Midweek Audience",
    "PPV Audience",
    "Monday Attendance",
    "Midweek Attendance",
    "PPV Attendance",
};
// A managers file: a name, then "m" or "f".
inline constexpr std::array<state::Column, 2> kManagerColumns = {{{"name", state::Kind::text},
                                                                   {"sex", state::Kind::sex}}};

// What tells the two pictures apart.
struct PromotionFiles {
    const char* infoFile;
    int firstValueField;  // 1-based field of value 1 in the new-game data file
    const char* rosterFile;
    const char* quality;
    const char* commtotal1;
    const char* commtotal2;
};
const PromotionFiles& filesOf(Promotion p);

std::optional<std::string> readFile(game::Game& game, const std::string& file);

// Records of the given columns, each field of its column's kind. A roster file
// needs at least its placeholder row, which is checked as every record is.
std::optional<std::vector<state::Record>> readData(game::Game& game, const std::string& file,
                                                   std::span<const state::Column> columns, bool placeholder);

// A promotion info file, one item per line: exactly settings::kInfoLines of
// them (settings::countMisfit), blank lines past them dropped.
std::optional<std::vector<std::string>> readInfo(game::Game& game, const std::string& file);

// The whole info file, checked as a saved list is (settings::misfit): each
// item of settings::kKinds by its kind, stored in its one spelling.
std::optional<std::vector<std::string>> readSettings(game::Game& game, const std::string& file);

// Values 1 to 34 of one block of the new-game data file (index 0 unused),
// each checked by its kind and stored in its one spelling; the start's day is
// one its month has.
std::optional<std::vector<std::string>> readStartValues(game::Game& game, const PromotionFiles& p);

}  // namespace shell
