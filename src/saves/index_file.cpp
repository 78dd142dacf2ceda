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

constexpr int kIndexLines = 4;

constexpr const char* kOwnFile = "it is the name of one of the game's own files";

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + state::text(n); }

// Why the index file `file` could not be read, as a box or a preview tells
// it; nothing where it is gone.
std::string unreadableIndex(const std::string& file, std::error_code why) {
    if (!why || why == std::errc::no_such_file_or_directory) return "";
    return "The file \"" + file + "\" " + platform::unreadable(why);
}

}  // namespace

std::optional<std::string> refusal(const platform::Files& files, const std::string& name) {
    if (name.find_first_not_of(' ') == std::string::npos) return "it is empty";
    if (name == "." || name == "..") return "it names a folder, not a saved game";
    // Counted in bytes, so no number is promised: an accented letter takes two.
    if (name.size() > kLongestName) return "it is too long for a file name";
    for (unsigned char c : name) {
        if (c < 32 || c == 127) return "it holds a control character";
        if (std::string_view("/\\<>:\"?*|").find(static_cast<char>(c)) != std::string_view::npos)
            return std::string("it holds the character \"") + static_cast<char>(c) + "\"";
    }
    // The game's own data files and pictures lie beside the saves.
    std::error_code looked;
    const auto found = files.findIgnoringCase(name, &looked);
    const platform::Files::Kind kind = found && !looked ? files.kind(*found, &looked) : platform::Files::Kind::none;
    if (looked) return "it cannot be looked at: " + looked.message();
    if (!found) return std::nullopt;
    if (kind == platform::Files::Kind::brokenLink) return "it is a link that points nowhere";
    if (kind != platform::Files::Kind::folder) return kOwnFile;
    return std::nullopt;
}

bool acceptName(game::Game& game, const std::string& name) {
    auto why = refusal(game.files, name);
    if (why) game.dialogs.inform("\"" + name + "\" cannot be the name of a saved game: " + *why + ".");
    return !why;
}

bool acceptIndexed(game::Game& game, const std::string& file, const std::string& name) {
    if (!game.files.exists(name) || game.files.isFolder(name) || refusal(game.files, name) != kOwnFile)
        return acceptName(game, name);
    // Where its folder should be, a file, which may be the player's as well as the game's.
    game.dialogs.inform("\"" + name + "\" cannot be the name of a saved game: the saved game \"" + file +
                        "\" names it as its folder, and it is a file.");
    return false;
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

std::string previewOf(const std::string& file, const std::optional<std::vector<std::string>>& lines,
                      std::error_code why) {
    return lines ? preview(*lines) : unreadableIndex(file, why);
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

bool isIndexFile(const std::string& name) {
    return name.size() >= 3 && state::sameLetters(std::string_view(name).substr(name.size() - 3), "sav");
}

std::vector<std::string> listSaves(game::Game& game) {
    SavesRecovered recovered = recoverSaves(game);
    // A listing that failed recovery alone is tried once more: a save it left
    // stopped would lack its entry.
    if (recovered.listingFailed) recovered = recoverSaves(game);
    std::error_code listed;
    std::vector<std::string> names = game.files.list("*", &listed);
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
    std::error_code why;
    auto lines = readIndex(game, file, &why);
    if (complete(lines) && !refusal(game.files, lines->front())) {
        const std::string name = lines->front();
        const Recovered recovered = recoverSave(game.files, name);
        if (!recovered.left.empty()) game.dialogs.inform(recovered.left);
        if (auto told = unrecovered(game.files, name, recovered, Told::inPreview)) return {std::nullopt, *told};
        lines = readIndex(game, file, &why);  // recovery may have put a stopped save's index file in its place
    }
    return {lines, previewOf(file, lines, why)};
}

}  // namespace saves
