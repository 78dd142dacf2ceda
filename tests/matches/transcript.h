#pragma once
// A whole match compared with its transcript under tests/data/matches, the
// difference printed on failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "match_fixture.h"

namespace match_testing {

// What the player reads of a match: the report, the result line, the news.
inline Lines transcript(MatchGame& g) {
    Lines out{"report:"};
    for (const std::string& line : g.game.night.match1) out.push_back("  " + line);
    out.push_back("result: " + g.game.results.match1.caption);
    for (const std::string& line : g.game.news.newslist) out.push_back("news: " + line);
    return out;
}

inline Lines readLines(const std::string& file) {
    std::ifstream in(testing_support::fixtures() / "matches" / file);
    Lines lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The two texts side by side from the first difference on: "-" expected, "+" played.
inline std::string difference(const Lines& expected, const Lines& actual) {
    std::ostringstream out;
    size_t n = std::max(expected.size(), actual.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string e = i < expected.size() ? expected[i] : "(none)";
        const std::string a = i < actual.size() ? actual[i] : "(none)";
        if (e == a)
            out << "  " << a << "\n";
        else
            out << "- " << e << "\n+ " << a << "\n";
    }
    return out.str();
}

inline void expectTranscript(const std::string& file, MatchGame& g) {
    Lines expected = readLines(file), actual = transcript(g);
    EXPECT_EQ(expected, actual) << "tests/data/matches/" << file << " differs:\n" << difference(expected, actual);
}

}  // namespace match_testing
