#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "matches/engine/lines.h"

namespace {

using matches::expand;
using matches::LineContext;

LineContext sample() {
    LineContext c;
    c.winner = "Rex Calder";
    c.loser = "Dunmore";
    c.winnerFinisher = "Calder Drop";
    c.referee = "Sam Veitch";
    c.w1 = "Rex Calder";
    c.w2 = "Dunmore";
    c.winningTeam = "The Iron Pact";
    c.winnerM = "Ty Orne";
    return c;
}

struct Case {
    const char* line;
    const char* expanded;
};

TEST(Expand, ReplacesEveryPlaceholderAndKeepsTheFixedTextAsItStands) {
    const Case cases[] = {
        {"The bell rings, and the match begins!", "The bell rings, and the match begins!"},
        {"<W> gets the <W's finisher> on <L>!", "Rex Calder gets the Calder Drop on Dunmore!"},
        {"<W>hits the <W's finisher> on <L>!", "Rex Calderhits the Calder Drop on Dunmore!"},  // no blank added
        {"<w1> vs <w2>", "Rex Calder vs Dunmore"},
        {"<R> makes the count!", "Sam Veitch makes the count!"},
        {"<winners> win the match!", "The Iron Pact win the match!"},
        {"<Wm> slips", "Ty Orne slips"},
        {"<W's manager> runs in!", " runs in!"},  // an empty store gives an empty piece
        {"<W><L>", "Rex CalderDunmore"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(expand(c.line, sample()), c.expanded) << c.line;
}

TEST(Expand, InsertsNamesUnchangedWithoutReadingThemAsPlaceholders) {
    LineContext c;
    c.winner = "<L> & Co.";
    c.loser = "x";
    EXPECT_EQ(expand("<W> wins!", c), "<L> & Co. wins!");
}

TEST(Expand, RefusesAnUnknownOrUnclosedPlaceholder) {
    const char* bad[] = {
        "<Winner> wins!",         // spelt with a capital
        "<winner> wins!",         // not the winner's spelling: that is <W>
        "<W's finsher>!",         // misspelt
        "<W> beats <L",           // left open
        "<W> beats L>",           // closed without an opening
        "<<W>> wins",             // doubled
        "<> wins",                // empty
        "<w 1> vs <w2>",          // blank inside
        "a < b",
    };
    for (const char* line : bad) EXPECT_THROW(expand(line, sample()), std::invalid_argument) << line;
}

TEST(Placeholders, EachSpellingStandsOnce) {
    std::set<std::string_view> seen;
    for (std::string_view name : matches::placeholderNames()) EXPECT_TRUE(seen.insert(name).second) << name;
}

// Every line of every table expands: a misspelt or unknown placeholder, an
// unclosed bracket or an empty entry of a table sized too large fails here.
TEST(LineTables, EveryLineOfEveryTableExpands) {
    std::set<std::string_view> names;
    size_t lines = 0;
    for (const matches::LineTable& table : matches::allLineTables()) {
        EXPECT_TRUE(names.insert(table.name).second) << "registered twice: " << table.name;
        EXPECT_FALSE(table.lines.empty()) << table.name;
        for (size_t i = 0; i < table.lines.size(); ++i) {
            std::string_view line = table.lines[i];
            EXPECT_FALSE(line.empty()) << table.name << "[" << i << "] is empty";
            try {
                expand(line, sample());
            } catch (const std::invalid_argument& e) {
                ADD_FAILURE() << table.name << "[" << i << "]: " << e.what();
            }
            ++lines;
        }
    }
    EXPECT_GT(lines, 0u);
}

}  // namespace
