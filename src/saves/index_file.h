#pragma once
// Save names and the save index file ("<name>.sav"): the name, the summary,
// and the date and time of the save.
#include <cstddef>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "game/fwd.h"

namespace platform { class Files; }

namespace saves {

inline constexpr const char* kIndexExtension = ".sav";

// The longest save name, in bytes of its text. A file name may have 255 bytes
// on the usual file systems, and the longest a save writes is its index file
// while it waits in the new folder ("<name>.sav:new"), eight bytes more than
// the name.
inline constexpr std::size_t kLongestName = 247;

// Why `name` cannot name a saved game, or nothing when it can. A name may not
// leave the working folder, touch the game's own files or be too long for a
// file name; commas, quote marks and inner blanks are fine.
std::optional<std::string> refusal(const platform::Files& files, const std::string& name);

// True when `name` may name a saved game; otherwise tells the player why not.
bool acceptName(game::Game& game, const std::string& name);
// The same for `name` read from the index file `file`, which may name a file
// where its folder should be.
bool acceptIndexed(game::Game& game, const std::string& file, const std::string& name);

// "<player> (<code>) <day> <month> <year>", of this moment.
std::string summary(game::Game& game);

// The four lines of an index file for the running game, saved now.
std::string indexText(game::Game& game, const std::string& name);

// The lines of an index file of the working folder; nothing when it cannot
// be read, and then why in `why` when given.
std::optional<std::vector<std::string>> readIndex(game::Game& game, const std::string& file,
                                                  std::error_code* why = nullptr);

// What the panels show for an index file: the summary, then the date and time
// of the save. A short file shows what it has.
std::string preview(const std::vector<std::string>& lines);
// The lines of the index file `file` a panel acts on: where it cannot be
// read, a box says why (nothing where it is gone).
std::optional<std::vector<std::string>> readIndexTelling(game::Game& game, const std::string& file);
// What a panel shows of the index file `file` it read: its preview, nothing
// where it is gone, or why it cannot be read.
std::string previewOf(const std::string& file, const std::optional<std::vector<std::string>>& lines,
                      std::error_code why);

// An index file whose name and lines let it be loaded, saved over or deleted.
bool complete(const std::optional<std::vector<std::string>>& lines);

// A name ending in "sav", letter case ignored, as the panels' index files do.
bool isIndexFile(const std::string& name);

// The entries of a panel as it opens: every save folder put right after a
// stopped save, then every file of the working folder whose name is an index
// file's. A working folder that cannot be listed is told in a box.
std::vector<std::string> listSaves(game::Game& game);

// An entry a panel chose: the lines of its index file, read after the save
// they name is put right, so that what it previews is what loads, and the
// preview. No lines where the index file cannot be read, or the save cannot
// be put right, which the preview then says.
struct Entry {
    std::optional<std::vector<std::string>> lines;
    std::string preview;
};
Entry chooseEntry(game::Game& game, const std::string& file);

}  // namespace saves
