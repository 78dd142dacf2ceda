#include "saves/save_folder.h"

#include <utility>

#include "state/blanks.h"
#include "state/lines.h"
#include "state/list.h"
#include "state/value.h"

namespace saves {

namespace {

// A value the file holds where the game writes one of the column's kind. An
// empty one is kept as it stands where the store takes one, for the game reads
// it as it reads an empty store; one the game can have written there, a number
// grown past what an int holds among them, is kept in its kind's one spelling;
// a misfit is told, as the file holds it.
bool fitsColumn(std::string& line, const state::Column& column, bool emptyTaken, const std::string& where,
                std::string& problem) {
    if (emptyTaken && state::trimmed(line).empty()) return true;
    state::Field f{line, line};
    if (!state::takeWritten(f, column.kind)) {
        problem = state::holds(f, column.kind, where, false);
        return false;
    }
    line = std::move(f.text);
    return true;
}

}  // namespace

std::string fileText(game::Game& game, const SavedFile& file) {
    std::vector<std::string> lines;
    Columns columns;
    for (const Store& s : file.stores)
        for (auto& c : s.read(game)) columns.push_back(std::move(c));

    switch (file.layout) {
    case SavedFile::Layout::Values:
        for (auto& c : columns) lines.push_back(std::move(c.at(0)));
        break;
    case SavedFile::Layout::Records: {
        // The first list fixes the record count; a shorter list gives empty lines.
        const int records = static_cast<int>(columns.at(0).size());
        lines.reserve(records * columns.size());
        for (int i = 0; i < records; ++i)
            for (const auto& c : columns) lines.push_back(state::itemAt(c, i));
        break;
    }
    case SavedFile::Layout::Marked:
        lines = std::move(columns.at(0));
        lines.push_back(kMarker);
        lines.insert(lines.end(), columns.at(1).begin(), columns.at(1).end());
        break;
    }
    return state::joinLines(lines);
}

std::optional<StagedFile> parseFile(const SavedFile& file, const std::string& text, std::string& problem) {
    std::vector<std::string> lines = state::splitLines(text);
    StagedFile staged;
    auto& stores = staged.stores;

    switch (file.layout) {
    case SavedFile::Layout::Values: {
        const size_t needed = file.stores.size();
        const size_t held = state::linesHeld(lines, needed);
        if (held != needed) staged.lineCount = " It " + state::linesOff(held, needed, "writes", "value");
        if (lines.size() < needed) {
            problem = state::linesOff(held, needed, "writes", "value");
            return std::nullopt;
        }
        for (size_t i = 0; i < needed; ++i) {
            const Store& store = file.stores[i];
            if (!fitsColumn(lines[i], store.columns[0], store.emptyTaken, state::onLine(i + 1), problem)) {
                problem += staged.lineCount;
                return std::nullopt;
            }
            stores.push_back(Columns{{std::move(lines[i])}});
        }
        break;
    }
    case SavedFile::Layout::Records: {
        // A line added or removed moves every field after it: a field that
        // no longer fits is told with the count, and so are whole fields
        // that leave the file inside a record.
        const size_t width = static_cast<size_t>(file.width());
        const std::string count = lines.size() % width == 0
                                      ? ""
                                      : "holds " + state::count(lines.size()) + " lines, and its records take " +
                                            state::count(width) + " each, so it ends inside a record: a line was "
                                                                  "added or removed.";
        const size_t records = lines.size() / width;
        size_t line = 0;
        for (const Store& s : file.stores) {
            Columns c(s.width());
            for (auto& column : c) column.reserve(records);
            stores.push_back(std::move(c));
        }
        for (size_t r = 0; r < records; ++r)
            for (size_t s = 0; s < stores.size(); ++s) {
                const Store& store = file.stores[s];
                for (size_t c = 0; c < stores[s].size(); ++c) {
                    // A table's field is told by its record and column as well.
                    const std::string where =
                        state::onLine(line + 1) +
                        (store.form == Store::Form::Table
                             ? std::string(", in column ") + store.columns[c].name + " of record " + state::count(r + 1)
                             : "");
                    if (!fitsColumn(lines[line], store.columns[c], store.emptyTaken, where, problem)) {
                        if (!count.empty()) problem += " It " + count;
                        return std::nullopt;
                    }
                    stores[s][c].push_back(std::move(lines[line++]));
                }
            }
        if (!count.empty()) {
            problem = count;
            return std::nullopt;
        }
        break;
    }
    case SavedFile::Layout::Marked: {
        // Split at the first marker only: a later one belongs to the second list.
        std::vector<std::string> first, second;
        for (size_t i = 0; i < lines.size(); ++i) {
            auto& l = lines[i];
            if (!staged.marked && l == kMarker) {
                staged.marked = true;
                continue;
            }
            const Store& store = file.stores[staged.marked ? 1 : 0];
            if (!fitsColumn(l, store.columns[0], store.emptyTaken, state::onLine(i + 1), problem)) return std::nullopt;
            (staged.marked ? second : first).push_back(std::move(l));
        }
        stores.push_back(Columns{std::move(first)});
        stores.push_back(Columns{std::move(second)});
        break;
    }
    }
    return staged;
}

void applyFile(game::Game& game, const SavedFile& file, StagedFile&& staged) {
    for (size_t i = 0; i < file.stores.size(); ++i) file.stores[i].apply(game, std::move(staged.stores[i]));
}

}  // namespace saves
