#include "shell/new_game_files.h"

#include "game/game.h"
#include "platform/files.h"
#include "shell/settings.h"
#include "state/lines.h"
#include "state/value.h"

namespace shell {

namespace {

std::string inQuotes(std::string_view text) { return "\"" + state::readable(text) + "\""; }

std::string count(std::size_t n) { return state::text(static_cast<double>(n)); }

void inform(game::Game& game, const std::string& file, const std::string& damage) {
    game.dialogs.inform("The file " + inQuotes(file) + " is damaged: " + damage);
}

// The first field of record `number` not of its column's kind. A slip that
// shifts the fields shows here, near where it was made, even when a second
// slip makes the fields count out to whole records.
std::optional<std::string> misfit(std::vector<state::Field>& r, std::size_t number,
                                  std::span<const roster::Column> columns) {
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (!roster::take(r[c], columns[c].kind))
            return state::recordNamed(number, r) + " " +
                   roster::holds(r[c], columns[c].kind, std::string(" in column ") + columns[c].name, true);
    return std::nullopt;
}

// A field of the new-game data file by its place (0-based): value k of its
// block, after its label, or that label.
std::string valueNamed(const std::vector<state::Field>& fields, std::size_t field) {
    const std::string value = "value " + count(field / 2 % kStartValues + 1);
    if (field % 2 == 0) return "the label of " + value;
    return value + ", after the label " + inQuotes(fields[field - 1].raw) + ",";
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
    if (!content) game.dialogs.inform("The file " + inQuotes(file) + " is missing or cannot be read.");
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
    state::FieldReader reader(*content);
    std::vector<state::Field> r;
    try {
        while (!damage && state::readRecord(reader, static_cast<int>(columns.size()), records.size() + 1, r)) {
            damage = misfit(r, records.size() + 1, columns);
            records.push_back(state::texts(std::move(r)));
        }
    } catch (const state::FieldError& e) {
        damage = e.what();
    }
    if (damage) {
        inform(game, file, *damage);
        return std::nullopt;
    }
    if (placeholder && records.empty()) {
        game.dialogs.inform("The file " + inQuotes(file) + " holds no records.");
        return std::nullopt;
    }
    return records;
}

std::optional<std::vector<std::string>> readInfo(game::Game& game, const std::string& file, int neededLine) {
    auto content = readFile(game, file);
    if (!content) return std::nullopt;
    auto lines = state::splitLines(*content);
    if (static_cast<int>(lines.size()) < neededLine) {
        game.dialogs.inform("The file " + inQuotes(file) + " is too short: it has " + count(lines.size()) +
                            " lines, and the game needs line " + count(neededLine) + ".");
        return std::nullopt;
    }
    return lines;
}

std::optional<std::vector<std::string>> readSettings(game::Game& game, const std::string& file) {
    auto lines = readInfo(game, file);
    if (!lines) return std::nullopt;
    for (const auto& [item, kind] : settings::kKinds) {
        // An item the file lacks reads as nothing, as a short file always has.
        if (item >= static_cast<int>(lines->size())) continue;
        state::Field f{(*lines)[item], (*lines)[item]};
        if (!roster::take(f, kind)) {
            const std::string where = "line " + count(item + 1) + ", after the label " +
                                      inQuotes(settings::read(*lines, item - 1)) + ", ";
            inform(game, file, where + roster::holds(f, kind, "", false));
            return std::nullopt;
        }
        (*lines)[item] = std::move(f.text);
    }
    return lines;
}

std::optional<std::vector<std::string>> readStartValues(game::Game& game, const PromotionFiles& p) {
    auto content = readFile(game, kNewGameData);
    if (!content) return std::nullopt;
    const std::size_t needed = p.firstValueField + 2 * (kStartValues - 1);
    std::vector<state::Field> fields;
    std::vector<std::string> values(kStartValues + 1);
    // Label and value pairs. Only before a label is the end tested, as before a
    // record elsewhere: blank lines after the last pair are no values, while a
    // value left empty at the very end still counts. The block's values are
    // checked as they are read, so that the first fault is told: a label left
    // out shifts a label into a value long before the file runs short.
    std::optional<std::string> damage;
    state::FieldReader reader(*content);
    try {
        while (!damage && fields.size() < needed && (fields.size() % 2 ? !reader.exhausted() : !reader.atEnd())) {
            fields.push_back(reader.field());
            const std::size_t field = fields.size() - 1, first = p.firstValueField - 1;
            if (field < first || (field - first) % 2) continue;
            const std::size_t k = (field - first) / 2 + 1;
            state::Field& f = fields.back();
            const roster::Kind kind = kStartValueKinds[k - 1];
            if (roster::take(f, kind))
                values[k] = std::move(f.text);
            else
                damage = valueNamed(fields, field) + " " + roster::holds(f, kind, "", true);
        }
    } catch (const state::FieldError& e) {
        damage = valueNamed(fields, fields.size()) + " " + e.what();
    }
    if (damage) {
        inform(game, kNewGameData, *damage);
        return std::nullopt;
    }
    if (fields.size() < needed) {
        game.dialogs.inform("The file " + inQuotes(kNewGameData) + " is too short: it has " + count(fields.size()) +
                            " fields, and this promotion needs " + count(needed) + ".");
        return std::nullopt;
    }
    return values;
}

}  // namespace shell
