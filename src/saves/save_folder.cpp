#include "saves/save_folder.h"

#include <utility>

#include "state/lines.h"
#include "state/list.h"
#include "state/value.h"

namespace saves {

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
        if (lines.size() < needed) {
            problem = "has only " + state::text(static_cast<double>(lines.size())) + " of its " +
                      state::text(static_cast<double>(needed)) + " lines";
            return std::nullopt;
        }
        for (size_t i = 0; i < needed; ++i) {
            long long n = 0;
            if (file.stores[i].form == Store::Form::Number && !readNumber(lines[i], n)) {
                problem = "holds no number on line " + state::text(static_cast<double>(i + 1));
                return std::nullopt;
            }
            stores.push_back(Columns{{std::move(lines[i])}});
        }
        break;
    }
    case SavedFile::Layout::Records: {
        const size_t width = static_cast<size_t>(file.width());
        if (lines.size() % width != 0) {
            problem = "ends inside a record";
            return std::nullopt;
        }
        const size_t records = lines.size() / width;
        size_t line = 0;
        for (const Store& s : file.stores) {
            Columns c(s.width);
            for (auto& column : c) column.reserve(records);
            stores.push_back(std::move(c));
        }
        for (size_t r = 0; r < records; ++r)
            for (auto& c : stores)
                for (auto& column : c) column.push_back(std::move(lines[line++]));
        break;
    }
    case SavedFile::Layout::Marked: {
        // Split at the first marker only: a later one belongs to the second list.
        std::vector<std::string> first, second;
        for (auto& l : lines) {
            if (!staged.marked && l == kMarker)
                staged.marked = true;
            else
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
