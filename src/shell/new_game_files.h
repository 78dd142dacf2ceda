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

// Values 1 to 34 of one block of the new-game data file (index 0 unused).
std::optional<std::vector<std::string>> readStartValues(game::Game& game, const PromotionFiles& p);

}  // namespace shell
