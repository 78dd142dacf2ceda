#include "shell/new_game_files.h"

#include "game/game.h"
#include "platform/files.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "state/lines.h"
#include "state/value.h"

namespace shell {

namespace {

using state::count;
using state::inQuotes;

void inform(game::Game& game, const std::string& file, const std::string& damage) {
    game.dialogs.inform("The file " + inQuotes(file) + " is damaged: " + damage);
}

// The slip of the lines field `at` of record `number` shows, told with the
// comma hint where a long record's line can hold a split text.
state::LineSlip slipOfLines(const state::FieldReader& reader, const state::Field* before,
                            const std::vector<state::Field>& r, std::size_t at, std::size_t number,
                            std::span<const state::Column> columns) {
    state::LineSlip slip = state::lineSlip(reader, before, r, at, number, columns.size());
    if (slip.line && state::maySplitText(reader.fieldsOf(slip.line), columns))
        slip.told += std::string(" ") + state::kCommaInText;
    return slip;
}

// The first field of record `number` not of its column's kind. A slip that
// shifts the fields shows here, near where it was made, even when a second
// slip makes the fields count out to whole records; the lines the fields
// stand on tell a blank line, a field left out or one too many, and whether a
// text that lost its quotes can be the cause.
std::optional<std::string> misfit(const state::FieldReader& reader, const state::Field* before,
                                  std::vector<state::Field>& r, std::size_t number,
                                  std::span<const state::Column> columns) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (state::take(r[c], columns[c].kind)) continue;
        const state::LineSlip slip = slipOfLines(reader, before, r, c, number, columns);
        if (!slip.told.empty()) return slip.told;
        return state::recordNamed(number, r) + " " +
               state::holds(r[c], columns[c].kind, std::string(" in column ") + columns[c].name,
                            slip.kind == state::LineSlip::longLine);
    }
    return std::nullopt;
}

// The new-game data file, as read so far: labels at the even places (0-based),
// values at the odd.
class StartFields {
public:
    StartFields(const state::FieldReader& reader, const std::vector<state::Field>& fields, const PromotionFiles& p)
        : reader_(reader), fields_(fields), block_((p.firstValueField - 1) / kBlockFields) {}

    // The label at `field` ends with its value's words.
    bool labelInPlace(std::size_t field) const { return isLabel(field, field); }
    // The value at `field` is missing: the next label stands in its place.
    bool valueMissing(std::size_t field) const { return isLabel(field, field + 1); }

    // The value or label at `field`: value k of its block, after its label
    // when that stands in place, or the label of value k.
    std::string named(std::size_t field) const {
        const std::string value = "value " + count(valueOf(field)) + ofBlock(field);
        if (field % 2 == 0) return "the label of " + value;
        if (!labelInPlace(field - 1)) return value;
        return value + ", after the label " + inQuotes(fields_[field - 1].raw) + ",";
    }

    // For a value whose label is out of place: where the run of labels out of
    // place before it begins, a blank line there, and whether a text split at
    // a comma can have begun it: a line of more fields than a label and its
    // value.
    std::string shifted(std::size_t field) const {
        std::size_t from = field - 1;
        while (from >= 2 && !labelInPlace(from - 2)) from -= 2;
        for (std::size_t f = from - (from > 0); f <= field; ++f)
            if (reader_.isBlankLine(fields_[f].line))
                return " Line " + count(fields_[f].line) + state::kBlankLineMoves;
        std::string told = " The fields are out of place from the label of value " + count(valueOf(from)) +
                           ofBlock(from) + " on, where the file holds " + inQuotes(fields_[from].raw) +
                           ": a label or a value was left out or added before it";
        if (from == 0 || fields_[from].quoted || fields_[from - 1].quoted || !splitLine(from - 1, field)) return told + ".";
        return told + ", or a comma split a text. " + state::kCommaInText;
    }

private:
    static constexpr std::size_t kBlockFields = 2 * kStartValues;
    // A line from that of field `from` to that of field `to` holds more
    // fields than a label and its value.
    bool splitLine(std::size_t from, std::size_t to) const {
        for (std::size_t line = fields_[from].line; line <= fields_[to].line; ++line)
            if (reader_.fieldsOn(line) > 2) return true;
        return false;
    }
    // What the file holds at `field` is the label of the pair at `pair`.
    bool isLabel(std::size_t field, std::size_t pair) const {
        const std::string_view label = fields_[field].raw, words = kStartValueLabels[valueOf(pair) - 1];
        return label.ends_with(words) &&
               (label.size() == words.size() || label[label.size() - words.size() - 1] == ' ');
    }
    static std::size_t valueOf(std::size_t field) { return field / 2 % kStartValues + 1; }
    std::string ofBlock(std::size_t field) const {
        return field / kBlockFields == block_ ? "" : " of the other promotion's block";
    }
    const state::FieldReader& reader_;
    const std::vector<state::Field>& fields_;
    std::size_t block_;
};

// The start's day against its month, as the calendar counts it.
std::optional<std::string> dayMisfit(const StartFields& start, std::size_t dayField,
                                     const std::vector<std::string>& v) {
    const auto missing = state::dayMissing({v[1], v[3], v[2], v[4]}, "the start");
    if (!missing) return std::nullopt;
    return start.named(dayField) + " holds " + inQuotes(v[3]) + ", and " + *missing;
}

}  // namespace

const PromotionFiles& filesOf(Promotion p) {
    // The first picture's block is the second half of the new-game data file.
    static const PromotionFiles first{"wwfinfo.txt", 70, "wwf1.qx1", "5", "89", "81"};
    static const PromotionFiles second{"wcwinfo.txt", 2, "wcw1.qx1", "4", "71", "72"};
    return p == Promotion::first ? first : second;
}

std::optional<std::string> readFile(game::Game& game, const std::string& file) {
    std::error_code why;
    auto content = game.files.read(file, &why);
    if (!content) game.dialogs.inform("The file " + inQuotes(file) + " " + platform::unreadable(why));
    return content;
}

std::optional<std::vector<state::Record>> readData(game::Game& game, const std::string& file,
                                                   std::span<const state::Column> columns, bool placeholder) {
    auto content = readFile(game, file);
    if (!content) return std::nullopt;
    std::vector<state::Record> records;
    // The first fault in the file is told: a field of the wrong kind before a
    // record cut short at the end.
    std::optional<std::string> damage;
    state::FieldReader reader(*content);
    std::vector<state::Field> r;
    std::optional<state::Field> before;  // the first field of the record before
    try {
        while (!damage && state::readRecord(reader, static_cast<int>(columns.size()), records.size() + 1, r)) {
            damage = misfit(reader, before ? &*before : nullptr, r, records.size() + 1, columns);
            if (!r.empty()) before = r.front();
            records.push_back(state::texts(std::move(r)));
        }
    } catch (const state::RecordCut& e) {
        // The last line longer than its record leaves the rest of it cut
        // short: told at the long record, as a misfit after it would be.
        const auto slip =
            slipOfLines(reader, before ? &*before : nullptr, r, r.size() - 1, records.size() + 1, columns);
        damage = slip.line ? slip.told : e.what();
    } catch (const state::FieldError& e) {
        damage = e.what();
    }
    if (damage) {
        inform(game, file, *damage);
        return std::nullopt;
    }
    if (placeholder && records.empty()) {
        game.dialogs.inform("The file " + inQuotes(file) + " " + state::kNoReservedRow);
        return std::nullopt;
    }
    return records;
}

namespace {

// An info file's lines, their count checked, and their items by kind as well
// when `byKind`; blank lines past the items are dropped.
std::optional<std::vector<std::string>> readItems(game::Game& game, const std::string& file, bool byKind) {
    auto content = readFile(game, file);
    if (!content) return std::nullopt;
    auto lines = state::splitLines(*content);
    if (const auto told = byKind ? settings::misfit(lines) : settings::countMisfit(lines)) {
        game.dialogs.inform("The file " + inQuotes(file) + " " + *told);
        return std::nullopt;
    }
    lines.resize(settings::linesHeld(lines));
    return lines;
}

}  // namespace

std::optional<std::vector<std::string>> readInfo(game::Game& game, const std::string& file) {
    return readItems(game, file, false);
}

std::optional<std::vector<std::string>> readSettings(game::Game& game, const std::string& file) {
    return readItems(game, file, true);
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
    const StartFields start(reader, fields, p);
    const std::size_t first = p.firstValueField - 1;
    try {
        while (!damage && fields.size() < needed && (fields.size() % 2 ? !reader.exhausted() : !reader.atEnd())) {
            fields.push_back(reader.field());
            const std::size_t field = fields.size() - 1;
            if (field < first || (field - first) % 2) continue;
            const std::size_t k = (field - first) / 2 + 1;
            state::Field& f = fields.back();
            const state::Kind kind = kStartValueKinds[k - 1];
            if (state::take(f, kind))
                values[k] = std::move(f.text);
            else if (!start.labelInPlace(field - 1))
                damage = start.named(field) + " " + state::holds(f, kind, "", false) + start.shifted(field);
            else if (start.valueMissing(field))
                damage = start.named(field) + " is missing: the file holds the next label, " + inQuotes(f.raw) +
                         ", in its place.";
            else
                damage = start.named(field) + " " + state::holds(f, kind, "", false);
        }
    } catch (const state::FieldError& e) {
        damage = start.named(fields.size()) + " " + e.what();
    }
    if (!damage && fields.size() == needed) damage = dayMisfit(start, first + 4, values);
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
