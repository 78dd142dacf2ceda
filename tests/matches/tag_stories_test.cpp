// Every tag team story as the player reads it, for both winning sides and
// each finisher type: tests/data/matches/tag_stories.txt holds one section per
// match, "== " and the match, then the report's lines after its header:
//   == mixed <alignments> side <winning side> types <finisher types of slots 1-4>
//   == uniform <alignments> side <s> types <t> situation <A-D> variant <1|2> [noweapons]
// In the feud situations the winners' rivals are Mo Hale and Jo Kett (Dark
// Tide), the losers' Al Voss and Cy Brand (Red Sun).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tag_fixture.h"
#include "transcript.h"

namespace {

using match_testing::Lines;
using match_testing::TagScriptGame;
using testing_support::Section;

Lines play(const std::string& heading) {
    std::istringstream in(heading);
    std::string kind, letters, word, types, situation, weapons;
    int side = 0, variant = 0;
    in >> kind >> letters >> word >> side >> word >> types;
    if (kind == "uniform") in >> word >> situation >> word >> variant >> weapons;

    TagScriptGame g;
    g.align(letters);
    g.wins(side);
    for (int s = 1; s <= 4; ++s) {
        g.game.night.slot(s).finishertype = std::string(1, types.at(s - 1));
        if (weapons == "noweapons") g.game.night.slot(s).weapon.clear();
    }
    if (situation == "A" || situation == "C") g.feuds(side, "Mo Hale", "Jo Kett");
    if (situation == "B" || situation == "C") g.feuds(3 - side, "Al Voss", "Cy Brand");
    if (variant) g.dice.then(2, variant);
    g.play();
    return Lines(g.report().begin() + 1, g.report().end());
}

TEST(TagStories, EachStoryReadsAsRecorded) {
    testing_support::SectionsAsRecorded stories = match_testing::stories("tag_stories.txt");
    ASSERT_GT(stories.sections().size(), 60u);
    for (const Section& s : stories.sections()) stories.expect(s.heading, play(s.heading));
    stories.done();
}

// Whole matches: the filed report, the result line and the news.
TEST(TagStories, WholeMatchesUnderScriptedDice) {
    {
        // Heels beat a mixed side; no feuds.
        TagScriptGame g;
        g.align("HFHH");
        g.wins(2);
        g.game.night.finishertype3 = "s";
        g.play();
        match_testing::expectTranscript("tag_mixed_match.txt", g);
    }
    {
        // The winners' rivals bear the losers' name: two stories, and the
        // titles change hands once.
        TagScriptGame g;
        g.tagTitlesOnTheLine("Red Sun", "Al Voss", "Cy Brand");
        g.align("HHFF");
        g.feuds(1, "Mo Hale", "Jo Kett");
        g.game.night.tagteam1 = g.game.night.tagteam2 = "Iron Pact";
        g.game.night.tagteam3 = g.game.night.tagteam4 = "Dark Tide";
        g.dice.then(2, 1).then(2, 2).then(2, 2);  // side 1 wins; variants 2 and 2
        g.play();
        match_testing::expectTranscript("tag_title_match.txt", g);
    }
}

}  // namespace
