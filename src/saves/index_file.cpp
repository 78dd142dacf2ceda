#include "saves/index_file.h"

#include <algorithm>

#include "game/game.h"
#include "platform/files.h"
#include "saves/save_game.h"
#include "state/letters.h"
#include "state/lines.h"
#include "state/list.h"
#include "state/value.h"

namespace saves {

namespace {

using FileKind = platform::Files::Kind;

constexpr int kIndexLines = 4;

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + state::text(n); }

// What stands under a name of the player's, as a box names it.
std::string yours(FileKind kind) {
    if (kind == FileKind::folder) return "a folder of your own";
    return kind == FileKind::file ? "a file of your own" : "a device or a pipe of your own";
}

// True for a name of the kinds of file the game ships in the play folder:
// rosters and new-game data, promotion settings and pictures. The shipped
// names themselves are the data folder's and the settings', which the saves
// cannot know, so a file of the player's with one of these endings is taken
// for the game's: the safe side, for the game then never calls a file it
// reads the player's, his to move or rename.
bool isGameFile(const std::string& name) {
    const std::string_view ending = std::string_view(name).substr(std::min(name.size(), name.rfind('.')));
    for (const char* kind : {".qx1", ".txt", ".png", ".jpg"})
        if (state::sameLetters(ending, kind)) return true;
    return false;
}

// What a panel shows of the index file `file` it read: its preview, nothing
// where it is gone, or why it cannot be read. A link under its name that
// points nowhere reads as gone, and is told.
std::string previewOf(const platform::Files& files, const std::string& file,
                      const std::optional<std::vector<std::string>>& lines, std::error_code why) {
    if (lines) return preview(*lines);
    if (why == std::errc::no_such_file_or_directory && files.kind(file) == FileKind::brokenLink)
        return inQuotes(file) + " is a link that points nowhere: it cannot be loaded.";
    return unreadableIndex(file, why);
}

// Why the saved game `name`, listed by the index file `file`, cannot be
// loaded or saved over, as a box says it; nothing where it can.
std::optional<std::string> indexedRefusal(const platform::Files& files, const std::string& file,
                                          const std::string& name) {
    const auto refused = refusal(files, name);
    if (!refused) return std::nullopt;
    // Where its folder should be, a file of the game's or of the player's.
    const bool aFile = refused->why == Refusal::Why::gameFile || refused->why == Refusal::Why::playersFile;
    if (!aFile || !files.exists(name) || files.isFolder(name)) return refusalText(name, *refused);
    return inQuotes(name) + " cannot be the name of a saved game: the saved game " + inQuotes(file) +
           " names it as its folder, and it is " + refused->what() + ".";
}

// Why the saved game `name` cannot be loaded, as a preview tells it on the one
// line it has left under the summary: the box of "Load" or "Save" tells it whole.
std::string inBrief(const std::string& name, const Refusal& refused) {
    if (const std::string what = refused.what(); !what.empty()) return inQuotes(name) + " is " + what + ".";
    if (refused.why == Refusal::Why::cannotBeLookedAt)
        return inQuotes(name) + " cannot be looked at: " + refused.looked.message() + ".";
    return inQuotes(name) + " cannot be the name of a saved game.";
}

}  // namespace

std::string unreadableIndex(const std::string& file, std::error_code why) {
    if (!why || why == std::errc::no_such_file_or_directory) return "";
    if (why == std::errc::is_a_directory || why == platform::notAPlainFile())
        return inQuotes(file) + " is " + yours(why == std::errc::is_a_directory ? FileKind::folder : FileKind::other) +
               ", not a saved game: it cannot be loaded.";
    return "The file " + inQuotes(file) + " " + platform::unreadable(why);
}

bool cannotBeRead(std::error_code why) {
    return why && why != std::errc::no_such_file_or_directory && why != std::errc::is_a_directory &&
           why != platform::notAPlainFile();
}

std::string Refusal::what() const {
    switch (why) {
    case Why::brokenLink: return "a link that points nowhere";
    case Why::gameFile: return "one of the game's own files";
    case Why::playersFile: return yours(plainFile ? FileKind::file : FileKind::other);
    default: return "";
    }
}

std::string Refusal::text() const {
    switch (why) {
    case Why::empty: return "it is empty";
    case Why::dots: return "it names a folder, not a saved game";
    case Why::tooLong: return "it is too long for a file name";
    case Why::controlCharacter: return "it holds a control character";
    case Why::character: return "it holds the character " + inQuotes(std::string(1, character));
    case Why::cannotBeLookedAt: return "it cannot be looked at: " + looked.message();
    case Why::brokenLink: return "it is " + what();
    case Why::gameFile:
    case Why::playersFile: return "it is the name of " + what();
    }
    return "";
}

std::optional<Refusal> refusal(const platform::Files& files, const std::string& name) {
    using Why = Refusal::Why;
    if (name.find_first_not_of(' ') == std::string::npos) return Refusal{.why = Why::empty};
    if (name == "." || name == "..") return Refusal{.why = Why::dots};
    // Counted in bytes, so no number is promised: an accented letter takes two.
    if (name.size() > kLongestName) return Refusal{.why = Why::tooLong};
    for (unsigned char c : name) {
        if (c < 32 || c == 127) return Refusal{.why = Why::controlCharacter};
        if (std::string_view("/\\<>:\"?*|").find(static_cast<char>(c)) != std::string_view::npos)
            return Refusal{.why = Why::character, .character = static_cast<char>(c)};
    }
    // The game's own data files and pictures lie beside the saves, and the player's files may too.
    std::error_code looked;
    const auto found = files.findIgnoringCase(name, &looked);
    const FileKind kind = found && !looked ? files.kind(*found, &looked) : FileKind::none;
    if (looked) return Refusal{.why = Why::cannotBeLookedAt, .looked = looked};
    if (!found || kind == FileKind::folder) return std::nullopt;
    if (kind == FileKind::brokenLink) return Refusal{.why = Why::brokenLink};
    if (isGameFile(*found)) return Refusal{.why = Why::gameFile};
    return Refusal{.why = Why::playersFile, .plainFile = kind == FileKind::file};
}

std::string refusalText(const std::string& name, const Refusal& why) {
    return inQuotes(name) + " cannot be the name of a saved game: " + why.text() + ".";
}

bool acceptName(game::Game& game, const std::string& name) {
    const auto why = refusal(game.files, name);
    if (why) game.dialogs.inform(refusalText(name, *why));
    return !why;
}

bool acceptNewName(game::Game& game, const std::string& name, bool& taken) {
    if (!acceptName(game, name)) return false;
    // A save would refuse it as in its way only after asking to replace the game under the name.
    const platform::Files& files = game.files;
    const std::string indexFile = name + kIndexExtension;
    std::error_code looked;
    const FileKind kind = files.kind(indexFile, &looked);
    if (looked || kind == FileKind::folder || kind == FileKind::other) {
        game.dialogs.inform(inQuotes(name) + " cannot be the name of a saved game: " + inQuotes(indexFile) +
                            ", the name of its entry, " +
                            (looked ? "cannot be looked at: " + looked.message() : "is taken by " + yours(kind)) + ".");
        return false;
    }
    // A name that cannot be looked at may hide a saved game, which is never replaced unasked.
    taken = files.kind(name, &looked) != FileKind::none || kind != FileKind::none;
    if (looked)
        game.dialogs.inform(refusalText(name, Refusal{.why = Refusal::Why::cannotBeLookedAt, .looked = looked}));
    return !looked;
}

bool acceptIndexed(game::Game& game, const std::string& file, const std::string& name) {
    const auto told = indexedRefusal(game.files, file, name);
    if (told) game.dialogs.inform(*told);
    return !told;
}

std::string summary(game::Game& game) {
    const auto& m = game.main;
    return game.world.playername + " (" + game.world.federation + ") " + m.number + " " + m.month + " " + m.year;
}

std::string indexText(game::Game& game, const std::string& name) {
    const platform::DateTime t = game.clock.now();
    const std::string date = state::text(t.year) + "-" + twoDigits(t.month) + "-" + twoDigits(t.day);
    const std::string time = twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
    return state::joinLines({name, summary(game), date, time});
}

std::optional<std::vector<std::string>> readIndex(game::Game& game, const std::string& file, std::error_code* why) {
    auto content = game.files.read(file, why);
    if (!content) return std::nullopt;
    return state::splitLines(*content);
}

std::string preview(const std::vector<std::string>& lines) {
    std::string text = state::itemAt(lines, 1);
    if (lines.size() >= kIndexLines) text += "\r\nSaved on " + lines[2] + " at " + lines[3] + ".";
    return text;
}

std::optional<std::vector<std::string>> readIndexTelling(game::Game& game, const std::string& file) {
    std::error_code why;
    auto lines = readIndex(game, file, &why);
    if (const std::string told = unreadableIndex(file, why); !told.empty()) game.dialogs.inform(told);
    return lines;
}

bool complete(const std::optional<std::vector<std::string>>& lines) {
    return lines && lines->size() >= kIndexLines;
}

std::string shortIndexText(const std::string& file, const std::vector<std::string>& lines) {
    if (lines.empty()) return inQuotes(file) + " is empty.";
    return inQuotes(file) + " holds only " + state::text(static_cast<int>(lines.size())) + " of the " +
           state::text(kIndexLines) + " lines of an entry.";
}

bool isIndexFile(const std::string& name) {
    return name.size() >= 3 && state::sameLetters(std::string_view(name).substr(name.size() - 3), "sav");
}

std::vector<std::string> listSaves(game::Game& game) {
    SavesRecovered recovered = recoverSaves(game);
    // A listing that failed recovery alone is tried once more: a save it left
    // stopped would lack its entry.
    if (recovered.listingFailed) recovered = recoverSaves(game);
    std::error_code listed;
    std::vector<std::string> names = game.files.entries("", &listed);
    std::erase_if(names, [](const std::string& n) { return !isIndexFile(n); });
    if (const std::error_code failed = recovered.listingFailed ? recovered.listingFailed : listed)
        game.dialogs.inform("The saved games cannot all be listed: the working folder cannot be read: " +
                            failed.message() + ".");
    // A save whose recovery stopped short is named, unless its entry is listed:
    // choosing the entry tells why.
    for (const auto& [folder, told] : recovered.stoppedShort)
        if (std::find(names.begin(), names.end(), folder + kIndexExtension) == names.end())
            game.dialogs.inform(told);
    return names;
}

Entry chooseEntry(game::Game& game, const std::string& file) {
    const platform::Files& files = game.files;
    std::error_code why;
    auto lines = readIndex(game, file, &why);
    if (!complete(lines))
        return {.lines = lines, .preview = previewOf(files, file, lines, why), .deletable = lines || cannotBeRead(why)};
    const std::string name = lines->front();
    const auto cannotLoad = [&](const std::string& reason) {
        return Entry{.lines = lines,
                     .preview = preview(*lines) + "\r\nThis saved game cannot be loaded.\r\n" + reason,
                     .deletable = true};
    };
    if (const auto refused = refusal(files, name)) return cannotLoad(inBrief(name, *refused));
    const Recovered recovered = recoverSave(files, name);
    if (!recovered.left.empty()) game.dialogs.inform(recovered.left);
    if (auto told = unrecovered(files, name, recovered, Told::inPreview)) {
        // Where no stopped save was seen, only a look failed, at a folder that
        // may hold a whole game: Delete can still take it, and tells what stays.
        const bool onlyALookFailed = !recovered.stoppedSave && !recovered.stoppedShort.empty();
        return {.lines = onlyALookFailed ? lines : std::nullopt, .preview = *told, .deletable = onlyALookFailed};
    }
    lines = readIndex(game, file, &why);  // recovery may have put a stopped save's index file in its place
    return {.lines = lines,
            .preview = previewOf(files, file, lines, why),
            .loadable = complete(lines),
            .deletable = lines || cannotBeRead(why)};
}

}  // namespace saves
