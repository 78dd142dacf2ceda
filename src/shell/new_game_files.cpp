#include "shell/new_game_files.h"

#include "game/game.h"
#include "platform/files.h"
#include "state/lines.h"
#include "state/value.h"

namespace shell {

namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string count(std::size_t n) { return state::text(static_cast<double>(n)); }

// The first field of record `number` not of its column's kind. A slip that
// shifts the fields shows here, near where it was made, even when a second
// slip makes the fields count out to whole records.
std::optional<std::string> misfit(const state::Record& r, std::size_t number, std::span<const roster::Column> columns) {
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (!roster::fits(columns[c].kind, r[c]))
            return "record " + count(number) + ", which begins " + quoted(r[0]) + ", holds " + quoted(r[c]) +
                   " in column " + columns[c].name + ", which takes " + roster::described(columns[c].kind) +
                   ". A comma inside a text needs the text in double quotes";
    return std::nullopt;
}

}  // namespace

const PromotionFiles& filesOf(Promotion p) {
    // The first picture's block is the second half of the new-game data file.
    static const PromotionFiles first{"wwfinfo.txt", 70, "wwf1.qx1", "5", "89", "81"};
    static const PromotionFiles second{"wcwinfo.txt", 2, "wcw1.qx1", "4", "71", "72"};
    return p == Promotion::first ? first : second;
}

std::optional<std::string> readFile(game::Game& game, const std::string& file) {
    auto content = game.files.read(file);
    if (!content) game.dialogs.inform("The file " + quoted(file) + " is missing or cannot be read.");
    return content;
}

std::optional<std::vector<state::Record>> readData(game::Game& game, const std::string& file,
                                                   std::span<const roster::Column> columns, bool placeholder) {
    auto content = readFile(game, file);
    if (!content) return std::nullopt;
    std::vector<state::Record> records;
    // The first fault in the file is told: a field of the wrong kind before a
    // record cut short at the end.
    std::optional<std::string> damage;
    auto fits = [&](const state::Record& r, std::size_t number) {
        damage = misfit(r, number, columns);
        return !damage;
    };
    try {
        records = state::readRecords(*content, static_cast<int>(columns.size()), fits);
    } catch (const state::FieldError& e) {
        damage = e.what();
    }
    if (damage) {
        game.dialogs.inform("The file " + quoted(file) + " is damaged: " + *damage + ".");
        return std::nullopt;
    }
    if (placeholder && records.empty()) {
        game.dialogs.inform("The file " + quoted(file) + " holds no records.");
        return std::nullopt;
    }
    return records;
}

std::optional<std::vector<std::string>> readInfo(game::Game& game, const std::string& file, int neededLine) {
    auto content = readFile(game, file);
    if (!content) return std::nullopt;
    auto lines = state::splitLines(*content);
    if (static_cast<int>(lines.size()) < neededLine) {
        game.dialogs.inform("The file " + quoted(file) + " is too short: it has " + count(lines.size()) +
                            " lines, and the game needs line " + count(neededLine) + ".");
        return std::nullopt;
    }
    return lines;
}

std::optional<std::vector<std::string>> readStartValues(game::Game& game, const PromotionFiles& p) {
    auto content = readFile(game, kNewGameData);
    if (!content) return std::nullopt;
    const int needed = p.firstValueField + 2 * (kStartValues - 1);
    std::vector<std::string> fields;
    // Label and value pairs. Only before a label is the end tested, as before a
    // record elsewhere: blank lines after the last pair are no values, while a
    // value left empty at the very end still counts.
    state::FieldReader reader(*content);
    while (fields.size() % 2 ? !reader.exhausted() : !reader.atEnd()) fields.push_back(reader.next());
    if (static_cast<int>(fields.size()) < needed) {
        game.dialogs.inform("The file " + quoted(kNewGameData) + " is too short: it has " + count(fields.size()) +
                            " fields, and this promotion needs " + count(needed) + ".");
        return std::nullopt;
    }
    std::vector<std::string> values(kStartValues + 1);
    for (int k = 1; k <= kStartValues; ++k) values[k] = fields[p.firstValueField + 2 * (k - 1) - 1];
    return values;
}

}  // namespace shell
