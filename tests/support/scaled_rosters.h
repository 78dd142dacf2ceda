#pragma once
// Grows the shipped rosters of a play folder K-fold, for the benchmark and the
// soak: every record of every roster and managers file stands K times, the
// first copy as shipped and copy k (from 2) under its names with " k"
// appended, so that a copy's tag team, faction, manager and second ring name
// are those of the same copy. The reserved first row of a roster stands once,
// first, and the copies follow the shipped records in whole rounds.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "state/fields.h"

namespace play {

struct ScaledFile {
    const char* name;
    int columns;
    bool reservedRow;
    std::vector<int> named;  // the columns that name a wrestler, team, faction or manager
};

// Names of the shipped files, with the columns that carry names.
inline const std::vector<ScaledFile>& scaledFiles() {
    static const std::vector<ScaledFile> files = {
        // Source rosters: names, alterego, tagteam.
        {"wwf.qx1", 16, true, {0, 8, 11}},
        {"wcw.qx1", 16, true, {0, 8, 11}},
        {"ecw.qx1", 16, true, {0, 8, 11}},
        {"otherbig.qx1", 16, true, {0, 8, 11}},
        // Starting rosters: names, tagteam, faction, manager.
        {"wwf1.qx1", 19, true, {0, 10, 13, 14}},
        {"wcw1.qx1", 19, true, {0, 10, 13, 14}},
        {"wwfmanagers.qx1", 2, false, {0}},
        {"wcwmanagers.qx1", 2, false, {0}},
    };
    return files;
}

// The file's text grown K-fold; nullopt when it does not read as records.
inline std::optional<std::string> scaledText(const std::string& text, const ScaledFile& f, int k) {
    std::vector<std::vector<state::Field>> records;
    try {
        state::FieldReader reader(text);
        std::vector<state::Field> r;
        while (state::readRecord(reader, f.columns, records.size() + 1, r)) records.push_back(r);
    } catch (const state::FieldError&) {
        return std::nullopt;
    }
    std::string out;
    auto write = [&out](const std::vector<state::Field>& r, const std::vector<int>& named, int copy) {
        for (size_t c = 0; c < r.size(); ++c) {
            std::string value = r[c].raw;
            if (copy > 1 && value != "no" && !value.empty() && std::find(named.begin(), named.end(), c) != named.end())
                value += " " + std::to_string(copy);
            out += (c ? "," : "") + (r[c].quoted ? "\"" + value + "\"" : value);
        }
        out += "\n";
    };
    const size_t first = f.reservedRow && !records.empty() ? 1 : 0;
    if (first) write(records[0], {}, 1);
    for (int copy = 1; copy <= k; ++copy)
        for (size_t i = first; i < records.size(); ++i) write(records[i], f.named, copy);
    return out;
}

// Rewrites the roster and managers files of `folder` K-fold; false when one
// cannot be read or written.
inline bool scaleRosters(const std::filesystem::path& folder, int k) {
    if (k <= 1) return true;
    for (const ScaledFile& f : scaledFiles()) {
        std::ifstream in(folder / f.name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto scaled = scaledText(text.str(), f, k);
        if (!in || !scaled) return false;
        std::ofstream out(folder / f.name, std::ios::binary | std::ios::trunc);
        out << *scaled;
        if (!out.flush()) return false;
    }
    return true;
}

}  // namespace play
