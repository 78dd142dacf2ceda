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

// The longest save name is this many bytes of text. A file name may have 255 bytes
// on the usual file systems, and the longest a save writes is its index file
// while it waits in the new folder ("<name>.sav:new"), eight bytes more than
// the name.
inline constexpr std::size_t kLongestName = 247;

// Why a name cannot name a saved game: the name itself (empty, too long, a
// character a file name may not hold), or what stands under it in the
// working folder, which is no save's folder. A box's text is made from it;
// what the game does is decided by `why`, never by that text.
struct Refusal {
    enum class Why {
        empty,
        dots,              // It is "." or "..", which name folders of their own.
        tooLong,
        controlCharacter,
        character,         // It holds `character`, which a file name may not hold.
        // From here on, the name is fine but what stands under it is no save's folder.
        cannotBeLookedAt,  // `looked` says why.
        brokenLink,
        gameFile,          // It is one of the game's own data files or pictures.
        playersFile,       // It is a file, a device or a pipe of the player's; `plainFile` says which.
    };
    Why why;
    char character = 0;
    std::error_code looked{};
    bool plainFile = true;

    // True where the name is fine but what stands under it is no save's
    // folder: an entry naming it can be deleted without touching it.
    bool standsInTheWay() const { return why >= Why::cannotBeLookedAt; }
    // What stands under the name, as a box names it: "a file of your own".
    // Empty where the name itself is refused, or nothing could be seen.
    std::string what() const;
    // Why, as a box says it after "cannot be the name of a saved game: ".
    std::string text() const;
};

// Why `name` cannot name a saved game, or nothing when it can. A name may not
// leave the working folder, touch a file, or be too long for a file name;
// commas, quote marks and inner blanks are fine. The game's own files are
// those of the kinds it ships in the play folder (rosters and new-game data
// ".qx1", promotion settings ".txt", pictures ".png" and ".jpg"); any other
// file is the player's.
std::optional<Refusal> refusal(const platform::Files& files, const std::string& name);

// What a box says of the name `name` refused for `why`.
std::string refusalText(const std::string& name, const Refusal& why);

// True when `name` may name a saved game; otherwise tells the player why not.
bool acceptName(game::Game& game, const std::string& name);
// The same for the name of a new save, whose index file "<name>.sav" must not
// be a folder, a device or a pipe of the player's either, and neither it nor
// the name may fail to be looked at. Where it is accepted, `taken` says
// whether its entry or its folder stands already, which the save would replace.
bool acceptNewName(game::Game& game, const std::string& name, bool& taken);
// The same for `name` read from the index file `file`, which may name a file
// where its folder should be.
bool acceptIndexed(game::Game& game, const std::string& file, const std::string& name);

// Returns the running game as an entry previews it: "<player> (<code>) <day> <month> <year>".
std::string summary(game::Game& game);

// Returns the four lines of an index file for the running game, saved now.
std::string indexText(game::Game& game, const std::string& name);

// Reads the lines of an index file of the working folder; nothing when it
// cannot be read, and then why in `why` when given.
std::optional<std::vector<std::string>> readIndex(game::Game& game, const std::string& file,
                                                  std::error_code* why = nullptr);

// Returns what the panels show of an index file's lines: the summary, then
// the date and time of the save. A short file shows what it has.
std::string preview(const std::vector<std::string>& lines);
// Reads the lines of the index file `file` a panel acts on. Where it cannot
// be read, a box says why (nothing where it is gone).
std::optional<std::vector<std::string>> readIndexTelling(game::Game& game, const std::string& file);

// Why the index file `file` could not be read, for `why`, as a box or a
// preview tells it; nothing where it is gone. A folder, a device or a pipe
// under its name is the player's.
std::string unreadableIndex(const std::string& file, std::error_code why);
// True where a read failed for `why` on a file that is there as a file, as
// far as the read could tell: neither gone nor the player's folder, device or
// pipe. Such an entry can still be deleted.
bool cannotBeRead(std::error_code why);

// True for the lines of an index file that names a save and previews it
// whole, which may then be loaded, saved over or deleted.
bool complete(const std::optional<std::vector<std::string>>& lines);
// What a box says of the index file `file` whose `lines` are not complete.
std::string shortIndexText(const std::string& file, const std::vector<std::string>& lines);

// True for a name ending in "sav", letter case ignored, as the panels' index files do.
bool isIndexFile(const std::string& name);

// Returns the entries of a panel as it opens: every save folder is put right
// after a stopped save, then every name of the working folder that is an
// index file's is listed, whatever stands there, so that none goes untold. A
// working folder that cannot be listed is told in a box.
std::vector<std::string> listSaves(game::Game& game);

// Reads the entry a panel chose: the lines of its index file, read after the
// save they name is put right so that what it previews is what loads, and
// the preview. An entry whose save cannot be loaded says why in its preview:
// its index file cannot be read, the save cannot be put right (and then it
// has no lines), or its folder is not a save's or cannot be looked at.
// Every entry whose index file is a file can be deleted, but for a stopped
// save that cannot be put right: what it left may be the game's only copy.
struct Entry {
    std::optional<std::vector<std::string>> lines;
    std::string preview;
    bool loadable = false;
    bool deletable = false;
};
Entry chooseEntry(game::Game& game, const std::string& file);

}  // namespace saves
