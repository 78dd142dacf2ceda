#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "match_fixture.h"

namespace {

using match_testing::Lines;
using match_testing::Man;
using match_testing::MatchGame;

// What the player reads of a match: the report, the result line, the news.
Lines transcript(MatchGame& g) {
    Lines out{"report:"};
    for (const std::string& line : g.game.night.match1) out.push_back("  " + line);
    out.push_back("result: " + g.game.results.match1.caption);
    for (const std::string& line : g.game.news.newslist) out.push_back("news: " + line);
    return out;
}

Lines readLines(const std::string& file) {
    std::ifstream in(testing_support::fixtures() / "matches" / file);
    Lines lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The two texts side by side from the first difference on: "-" expected, "+" played.
std::string difference(const Lines& expected, const Lines& actual) {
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

void expectTranscript(const std::string& file, MatchGame& g) {
    Lines expected = readLines(file), actual = transcript(g);
    EXPECT_EQ(expected, actual) << "tests/data/matches/" << file << " differs:\n" << difference(expected, actual);
}

TEST(Transcript, ASinglesMatchUnderScriptedDice) {
    MatchGame g;
    g.addRow("Rex Calder", "60", "30");
    g.addRow("Dunmore", "70", "92");
    g.addRow("Sam Veitch");
    g.book(1, {.name = "Rex Calder", .ringstyle = "Cruiserweight", .faceheel = "Face", .finisher = "Calder Drop",
               .pop = "30"});
    g.book(2, {.name = "Dunmore", .ringstyle = "Technical Wrestler", .faceheel = "Heel", .finisher = "Grave Lock",
               .finishertype = "s", .pop = "92"});
    g.book(3, {.name = "Sam Veitch", .faceheel = "Heel", .finisher = "Veitch Bomb"});
    g.define("Singles", "Special Guest Referee");
    g.feud(2, "Dunmore", "Sam Veitch");
    g.dice.then(2, 1).then(2, 2).then(2, 2).then(2, 1);  // Rex Calder wins; Dunmore opens
    g.play();
    expectTranscript("singles_match.txt", g);
}

TEST(Transcript, ATagMatchUnderScriptedDice) {
    MatchGame g;
    for (const char* n : {"Rex Calder", "Dunmore", "Ty Orne", "Lou Barr"}) g.addRow(n);
    g.addRow("Mo Hale", "50", "60", "Dark Tide");
    g.addRow("Jo Kett", "50", "60", "Dark Tide");
    g.book(1, {.name = "Rex Calder", .tagteam = "Iron Pact"});
    g.book(2, {.name = "Dunmore", .tagteam = "Iron Pact"});
    g.book(3, {.name = "Ty Orne"});
    g.book(4, {.name = "Lou Barr", .tagteam = "Night Crew"});
    g.define("Tag Team", "None");
    g.feud(1, "Mo Hale", "Jo Kett", "Dunmore", "Rex Calder");
    g.push({"Ty Orne"});
    g.dice.then(2, 2);
    g.play();
    expectTranscript("tag_match.txt", g);
}

}  // namespace
