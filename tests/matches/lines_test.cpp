#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// What is wrong with a table's lines against a context of its kind: a
// placeholder unknown or left open, or one its kind leaves empty.
std::vector<std::string> problems(const matches::LineTable& table) {
    const LineContext filled = matches::filledFor(table.kind, "x");
    std::vector<std::string> found;
    for (size_t i = 0; i < table.lines.size(); ++i) {
        const std::string_view line = table.lines[i];
        const std::string at = std::string(table.name) + "[" + std::to_string(i) + "]: ";
        if (line.empty()) found.push_back(at + "empty");
        try {
            expand(line, filled);
        } catch (const std::invalid_argument& e) {
            found.push_back(at + e.what());
            continue;
        }
        for (size_t open = line.find('<'); open != std::string_view::npos; open = line.find('<', open + 1)) {
            const std::string placeholder(line.substr(open, line.find('>', open) - open + 1));
            if (expand(placeholder, filled).empty()) found.push_back(at + placeholder + " is empty for its kind");
        }
    }
    return found;
}

// Every line of every table expands against a context of its kind: a
// misspelt or unknown placeholder, an unclosed bracket, a field the table's
// callers never fill or an empty entry of a table sized too large fails here.
TEST(LineTables, EveryLineOfEveryTableExpandsAgainstAContextOfItsKind) {
    std::set<std::string_view> names;
    size_t lines = 0;
    for (const matches::LineTable& table : matches::allLineTables()) {
        EXPECT_TRUE(names.insert(table.name).second) << "registered twice: " << table.name;
        EXPECT_FALSE(table.lines.empty()) << table.name;
        for (const std::string& p : problems(table)) ADD_FAILURE() << p;
        lines += table.lines.size();
    }
    EXPECT_GT(lines, 0u);
}

TEST(LineTables, TheSweepRefusesALineItsKindCannotFill) {
    using enum matches::ContextKind;
    struct Bad {
        matches::ContextKind kind;
        std::string_view line;
        const char* problem;
    };
    const Bad bad[] = {
        // a team in a two-man match, a three-way loser, a match's winner in the
        // news, a sum in a line about one wrestler (contracts::about fills <name> only)
        {twoMen, "<winners> win the match!", "<winners> is empty for its kind"},
        {twoMen, "<W> beats <X>!", "<X> is empty for its kind"},
        {wrestler, "<W> wins!", "<W> is empty for its kind"},
        {wrestler, "<name> is out for <amount> weeks.", "<amount> is empty for its kind"},
        // a feud segment knows the pair, not their moves, nor the show, which
        // only the welcome names; the manager attack adds wrestler 1's finisher only
        {feudSegment, "<feud wrestler 2> hits him with <feud weapon 1>!", "<feud weapon 1> is empty for its kind"},
        {feudSegment, "<feud wrestler 2> does the <feud finisher 2>!", "<feud finisher 2> is empty for its kind"},
        {feudSegment, "Back to <midweek show>!", "<midweek show> is empty for its kind"},
        {feudFinisher, "<feud wrestler 2> does the <feud finisher 2>!", "<feud finisher 2> is empty for its kind"},
        {midweekWelcome, "Welcome, <feud wrestler 1>!", "<feud wrestler 1> is empty for its kind"},
        // the rumble's winner line knows the winner, not an entrant's name
        {rumbleWinner, "<name> has won the Royal Rumble!", "<name> is empty for its kind"},
        {rumbleEntry, "<name> is eliminated by <eliminator>!", "<eliminator> is empty for its kind"},
        {fixedText, "It's <name>!", "<name> is empty for its kind"},
        // the six-man builds its own context: no belt is on its line
        {sixMen, "<team 1> win the <title>!", "<title> is empty for its kind"},
        // the challengers stand only in the triple threat's title stories;
        // a singles story has no third man, a tag story no feuder unless a feud's
        {mondaySingles, "<challenger A> has come out!", "<challenger A> is empty for its kind"},
        {mondaySingles, "<w3> runs in!", "<w3> is empty for its kind"},
        {mondayTripleThreat, "<challenger B> wants the shot!", "<challenger B> is empty for its kind"},
        {mondayTag, "<feuder> is making his way to the ring!", "<feuder> is empty for its kind"},
        // a bout's winner only in the lines after a bout
        {tournamentNight, "<x> is through to the Final!", "<x> is empty for its kind"},
        // each meeting line knows its own subject only
        {meetingChampion, "<player> is happy with <champion>.", "<player> is empty for its kind"},
        {meetingOpening, "<champion> is our World Champion.", "<champion> is empty for its kind"},
        {twoMen, "<W> beats <Loser>!", "unknown placeholder <Loser>"},
        {twoMen, "<W> beats <L", "left open"},
        {twoMen, "", "empty"},
    };
    for (const Bad& b : bad) {
        const std::array<std::string_view, 1> lines = {b.line};
        const std::vector<std::string> found = problems({"kBad", b.kind, lines});
        ASSERT_EQ(found.size(), 1u) << b.line;
        EXPECT_NE(found[0].find(b.problem), std::string::npos) << found[0];
    }
    // The same placeholders are sound where the callers fill them.
    const std::pair<matches::ContextKind, std::string_view> sound[] = {
        {twoTeams, "<winners> win the match!"},
        {sixMen, "<first> has the advantage over <second> as <team 1> take on <team 2>!"},
        {feudWeapon, "<feud wrestler 2> hits <feud wrestler 1> with <feud weapon 2>!"},
        {feudFinisher, "<feud wrestler 1> does the <feud finisher 1> on <feud manager 2>!"},
        {midweekWelcome, "Welcome everybody to <midweek show>!"},
        {rumbleWinner, "<W> has won the Royal Rumble!"},
        {rumbleEntry, "<k>. <name>"},
        {rumbleElimination, "<k>. <L> by <eliminator>"},
        {mondayTripleChallenge, "<challenger A> and <challenger B> want <champion>'s <title>!"},
        {mondayTagFeud, "<feuder> calls out <rival>, <w3> and <w4> watch!"},
        {tournamentBout, "<x> is set to meet <s3>!"},
        {meetingRating, "Last Monday's ratings for <Monday show in ratings> were good."},
    };
    for (const auto& [kind, line] : sound) {
        const std::array<std::string_view, 1> lines = {line};
        EXPECT_EQ(problems({"kSound", kind, lines}), std::vector<std::string>{}) << line;
    }
}

}  // namespace
