#pragma once
// A run compared with its transcript under tests/data, the difference printed
// on failure. When a change of the rules rightly changes what a run writes,
// record the transcripts afresh with BRAWLHAVEN_RECORD_TRANSCRIPTS=1 and read
// their difference before checking them in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

using Lines = std::vector<std::string>;

inline bool recordingTranscripts() { return std::getenv("BRAWLHAVEN_RECORD_TRANSCRIPTS") != nullptr; }

inline Lines readLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    Lines lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A file of sections, each "== " and its heading, then its lines.
struct Section {
    std::string heading;
    Lines lines;
};
inline std::vector<Section> readSections(const std::filesystem::path& file) {
    std::vector<Section> all;
    for (const std::string& line : readLines(file)) {
        if (line.starts_with("== "))
            all.push_back({line.substr(3), {}});
        else if (!all.empty())
            all.back().lines.push_back(line);
    }
    return all;
}

// Lines only in the expected text with "-", only in the actual with "+".
inline std::string difference(const Lines& expected, const Lines& actual) {
    const size_t n = expected.size(), m = actual.size();
    std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            lcs[i][j] = expected[i] == actual[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    std::ostringstream out;
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            ++i;
            ++j;
        } else if (j < m && (i == n || lcs[i][j + 1] >= lcs[i + 1][j])) {
            out << "+ " << actual[j++] << "\n";
        } else {
            out << "- " << expected[i++] << "\n";
        }
    }
    return out.str();
}

// Compares what a run wrote with its transcript; in record mode writes the
// transcript instead and skips the test.
inline void expectAsRecorded(const Lines& actual, const std::filesystem::path& transcript) {
    if (recordingTranscripts()) {
        std::ofstream out(transcript);
        for (const auto& line : actual) out << line << "\n";
        GTEST_SKIP() << "recorded " << transcript;
    }
    const Lines expected = readLines(transcript);
    EXPECT_TRUE(expected == actual) << "the run differs from " << transcript.string()
                                    << " (record it afresh with BRAWLHAVEN_RECORD_TRANSCRIPTS=1 when the change is "
                                       "meant):\n"
                                    << difference(expected, actual);
}

}  // namespace testing_support
