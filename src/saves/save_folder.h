#pragma once
// A game as the text of the files of a save folder, and those files read back
// into staged values that touch no store until they are applied.
#include <optional>
#include <string>
#include <vector>

#include "game/fwd.h"
#include "saves/format.h"

namespace saves {

// The text of one saved file, from the game's stores; lines end in CR LF.
std::string fileText(game::Game& game, const SavedFile& file);

// One saved file read back: the columns of each of its stores, in order.
struct StagedFile {
    std::vector<Columns> stores;
    bool marked = false;  // a Marked file held its "****" line
    // For a value of a Values file refused later: " It holds 170 lines, and
    // the game writes 169, ..." where it holds another count; else empty.
    std::string lineCount;
};

// Reads the text of a saved file. On damage, says what is wrong with it
// ("ends inside a record.") and stages nothing.
std::optional<StagedFile> parseFile(const SavedFile& file, const std::string& text, std::string& problem);

// Writes staged values into the game's stores.
void applyFile(game::Game& game, const SavedFile& file, StagedFile&& staged);

}  // namespace saves
