#pragma once
// A whole match compared with its transcript under tests/data/matches.
#include <string>

#include "match_fixture.h"
#include "support/transcript.h"

namespace match_testing {

// What the player reads of a match: the report, the result line, the news.
inline Lines transcript(MatchGame& g) {
    Lines out{"report:"};
    for (const std::string& line : g.game.night.match1) out.push_back("  " + line);
    out.push_back("result: " + g.game.results.row(1).match.caption);
    for (const std::string& line : g.game.news.newslist) out.push_back("news: " + line);
    return out;
}

inline std::filesystem::path transcriptFile(const std::string& file) {
    return testing_support::fixtures() / "matches" / file;
}

// The stories of a file under tests/data/matches, one section each.
inline testing_support::SectionsAsRecorded stories(const std::string& file) {
    return testing_support::SectionsAsRecorded(transcriptFile(file));
}

inline void expectTranscript(const std::string& file, MatchGame& g) {
    testing_support::expectAsRecorded(transcript(g), transcriptFile(file));
}

}  // namespace match_testing
