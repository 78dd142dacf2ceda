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
#include "roster/column_kinds.h"
#include "shell/new_game.h"
#include "state/fields.h"

namespace shell {

inline constexpr const char* kNewGameData = "newgamedata.qx1";
inline constexpr int kStartValues = 34;  // values per block of the new-game data file
// Values 1 to 34 of a block, by kind: the start's weekday, month, day and
// year; the next PPV (a text); the top belt's value; holders, tag champions and
// history lines (texts); then reigns, the rival's rating range, audiences and
// crowds, which the rules read as 0 when left empty.
inline constexpr std::array<roster::Kind, kStartValues> kStartValueKinds = [] {
    using roster::Kind;
    std::array<Kind, kStartValues> kinds{};
    kinds.fill(Kind::text);
    kinds[0] = Kind::weekday;
    kinds[1] = Kind::month;
    kinds[2] = kinds[3] = Kind::whole;
    kinds[5] = Kind::wholeOrEmpty;
    for (int value = 21; value <= kStartValues; ++value) kinds[value - 1] = Kind::wholeOrEmpty;
    return kinds;
}();
// A managers file: a name, then "m" or "f".
inline constexpr std::array<roster::Column, 2> kManagerColumns = {{{"name", roster::Kind::text},
                                                                    {"sex", roster::Kind::sex}}};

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
                                                   std::span<const roster::Column> columns, bool placeholder);

// A promotion info file, one item per line. A short file is accepted (the
// absent items read as empty text) unless it lacks line `neededLine`.
std::optional<std::vector<std::string>> readInfo(game::Game& game, const std::string& file, int neededLine = 0);

// The whole info file, each item of settings::kKinds checked by its kind and
// stored in its one spelling.
std::optional<std::vector<std::string>> readSettings(game::Game& game, const std::string& file);

// Values 1 to 34 of one block of the new-game data file (index 0 unused),
// each checked by its kind and stored in its one spelling.
std::optional<std::vector<std::string>> readStartValues(game::Game& game, const PromotionFiles& p);

}  // namespace shell
