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
#include <utility>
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

inline void writeLines(const std::filesystem::path& file, const Lines& lines) {
    std::ofstream out(file);
    for (const auto& line : lines) out << line << "\n";
}

// Expects a run to tell the expected text, else prints the difference.
inline void expectSame(const Lines& expected, const Lines& actual, const std::string& where) {
    EXPECT_TRUE(expected == actual) << "the run differs from " << where << ":\n" << difference(expected, actual);
}

// A transcript's name in a failure, with how to record it afresh.
inline std::string recordable(const std::string& transcript) {
    return transcript + " (record it afresh with BRAWLHAVEN_RECORD_TRANSCRIPTS=1 when the change is meant)";
}

// Compares what a run wrote with its transcript; in record mode writes the
// transcript instead and skips the test.
inline void expectAsRecorded(const Lines& actual, const std::filesystem::path& transcript) {
    if (recordingTranscripts()) {
        writeLines(transcript, actual);
        GTEST_SKIP() << "recorded " << transcript;
    }
    expectSame(readLines(transcript), actual, recordable(transcript.string()));
}

struct Section {
    std::string heading;
    Lines lines;
};

// A transcript of sections, each "== " and its heading, then its lines; the
// lines before the first heading are a note for the reader. Each case of a
// test tells one section, under its heading, and is compared with it; in
// record mode what was told is kept instead, and done() writes the file
// afresh: the note, the sections in their order, new headings after them.
class SectionsAsRecorded {
public:
    explicit SectionsAsRecorded(std::filesystem::path file) : file_(std::move(file)) {
        for (std::string& line : readLines(file_)) {
            if (line.starts_with("== "))
                sections_.push_back({line.substr(3), {}});
            else if (sections_.empty())
                note_.push_back(std::move(line));
            else
                sections_.back().lines.push_back(std::move(line));
        }
    }

    const std::vector<Section>& sections() const { return sections_; }

    // The lines under a heading; none when the file has no such heading.
    const Lines* find(const std::string& heading) const { return linesOf(sections_, heading); }

    void expect(const std::string& heading, const Lines& told) {
        const std::string where = file_.string() + " under \"" + heading + "\"";
        const Lines* before = linesOf(told_, heading);
        if (recordingTranscripts()) {
            // Cases sharing a section must tell the same for it to be recorded.
            if (before) expectSame(*before, told, where + ", as an earlier case told it");
        } else if (const Lines* expected = find(heading)) {
            expectSame(*expected, told, recordable(where));
        } else {
            ADD_FAILURE() << "no section \"" << heading << "\" in " << file_.string();
        }
        if (!before) told_.push_back({heading, told});
    }

    // Every section of the file told; in record mode the file written and the test skipped.
    void done() {
        if (recordingTranscripts()) {
            Lines out = note_;
            auto add = [&](const std::string& heading, const Lines& lines) {
                out.push_back("== " + heading);
                out.insert(out.end(), lines.begin(), lines.end());
            };
            for (const Section& s : sections_)
                if (const Lines* told = linesOf(told_, s.heading)) add(s.heading, *told);
            for (const Section& s : told_)
                if (!find(s.heading)) add(s.heading, s.lines);
            writeLines(file_, out);
            GTEST_SKIP() << "recorded " << file_;
        }
        for (const Section& s : sections_)
            EXPECT_TRUE(linesOf(told_, s.heading))
                << "\"" << s.heading << "\" of " << file_.string() << " is told by no case";
    }

private:
    static const Lines* linesOf(const std::vector<Section>& all, const std::string& heading) {
        auto it = std::find_if(all.begin(), all.end(), [&](const Section& s) { return s.heading == heading; });
        return it == all.end() ? nullptr : &it->lines;
    }

    std::filesystem::path file_;
    Lines note_;
    std::vector<Section> sections_;
    std::vector<Section> told_;  // in the order first told
};

}  // namespace testing_support
