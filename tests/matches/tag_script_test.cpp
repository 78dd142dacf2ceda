/*
 * Tests the tag match story script. From the four slots' alignments, the winning side, finisher
 * types and feud state, it checks which story the report tells, that the report is filed whole
 * into match1 with the front's result caption, and how the tag titles change. Each case builds a
 * TagScriptGame, sets alignments with align(), the winner with wins() and any variant draws on
 * dice, then calls play(). line(n) reads the report with the header at 0. One test calls
 * matches::tag::tagteam1 directly to reach states play() never sets up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "matches/tag/tag_script.h"
#include "tag_fixture.h"

namespace {

using match_testing::Lines;
using match_testing::TagScriptGame;

// kTrouble opens every story where both sides are mixed, and kEven opens the story where only side
// 2 is mixed, heel first. The D1 lines open variant 1 of the uniform stories; Side1 and Side2 name
// the winning side of the case, not the team named in the line.
const char* const kTrouble = "It seems like there's some trouble amongst the teams here at the start of the match!";
const char* const kEven = "Things are pretty even at the start of this match!";
const char* const kFaceD1Side1 = "Rex Calder & Dunmore take control in the opening moments of this match!";
const char* const kFaceD1Side2 = "Ty Orne & Lou Barr take control in the opening moments of this match!";
const char* const kHeelD1Side1 = "Ty Orne & Lou Barr start off well, cleaning house!";
const char* const kHeelD1Side2 = "Rex Calder & Dunmore start off well, cleaning house!";

// Which story the alignments and the winning side tell: the report's second
// and fourth lines name it. A side of one alignment each goes to the feud
// situations; with no feud that is the neither-feuds story, variant 1 here.
TEST(TagScript, TheAlignmentsAndTheWinningSideChooseTheStory) {
    struct Case {
        // Alignment of slots 1 to 4 in order, F face and H heel; any other character is neither.
        const char* letters;
        // The winning side, 1 or 2, set through wins().
        int side;
        bool drawn;           // a variant drawn: the uniform stories
        const char *line1, *line3;  // nullptr: no story, the header alone
    };
    // With one side mixed, the story depends only on which side is mixed, its order of face and
    // heel, and who wins, so FHFF and FHHH read alike. A character other than F or H anywhere
    // rules out every mixed story: in FHF- side 1 alone reads face-heel, yet the uniform story is
    // told. The uniform story then needs the winners' first man to be exactly F or H. fHFH and
    // -FHH with side 1 winning tell none, while with side 2 winning they read Ty Orne's F or H.
    const Case cases[] = {
        {"FHFH", 1, false, kTrouble, "And Lou Barr knocks his partner down with a right hand!"},
        {"FHFH", 2, false, kTrouble, "And Dunmore knocks his partner down with a right hand!"},
        {"HFFH", 1, false, kTrouble, "And Lou Barr knocks his partner down with a right hand!"},
        {"HFFH", 2, false, kTrouble, "And Rex Calder knocks his partner down with a right hand!"},
        {"FHHF", 1, false, kTrouble, "And Ty Orne knocks his partner down with a right hand!"},
        {"FHHF", 2, false, kTrouble, "And Dunmore knocks his partner down with a right hand!"},
        {"HFHF", 1, false, kTrouble, "And Ty Orne knocks his partner down with a right hand!"},
        {"HFHF", 2, false, kTrouble, "And Rex Calder knocks his partner down with a right hand!"},
        {"FHFF", 1, false, "Dunmore begins the match for his team, and gains control of the match!",
         "Rex Calder comes in and continues to dominate Ty Orne & Lou Barr!"},
        {"FHHH", 1, false, "Dunmore begins the match for his team, and gains control of the match!",
         "Rex Calder comes in and continues to dominate Ty Orne & Lou Barr!"},
        {"FHFF", 2, false, "Ty Orne & Lou Barr are dominating the match so far!",
         "But there's a mistake by Ty Orne! A chance for the tag to Dunmore!"},
        {"FHHH", 2, false, "Ty Orne & Lou Barr are dominating the match so far!",
         "But there's a mistake by Ty Orne! A chance for the tag to Dunmore!"},
        {"HFFF", 1, false, "Rex Calder & Dunmore start off well, cleaning house!",
         "Rex Calder & Dunmore get themselves back in it!"},
        {"HFHH", 1, false, "Rex Calder & Dunmore start off well, cleaning house!",
         "Rex Calder & Dunmore get themselves back in it!"},
        {"HFFF", 2, false, "Ty Orne & Lou Barr start off the match with the advantage!",
         "Rex Calder holds Ty Orne's arms back while Dunmore comes off the ropes for a right hand!"},
        {"HFHH", 2, false, "Ty Orne & Lou Barr start off the match with the advantage!",
         "Rex Calder holds Ty Orne's arms back while Dunmore comes off the ropes for a right hand!"},
        {"FFFH", 1, false, "Rex Calder starting us off here against Ty Orne!",
         "Rex Calder & Dunmore using frequent tags to wear down Ty Orne and cut him off from his corner!"},
        {"HHFH", 1, false, "Rex Calder starting us off here against Ty Orne!",
         "Rex Calder & Dunmore using frequent tags to wear down Ty Orne and cut him off from his corner!"},
        {"FFFH", 2, false, "Rex Calder & Dunmore start off strong and in control!",
         "Ty Orne & Lou Barr maintaining their advantage!"},
        {"HHFH", 2, false, "Rex Calder & Dunmore start off strong and in control!",
         "Ty Orne & Lou Barr maintaining their advantage!"},
        {"FFHF", 1, false, kEven, "Lou Barr holds up a chair from on the apron!"},
        {"HHHF", 1, false, kEven, "Lou Barr holds up a chair from on the apron!"},
        {"FFHF", 2, false, kEven, "Ty Orne is wearing Dunmore down ready for the Orne Bomb!"},
        {"HHHF", 2, false, kEven, "Ty Orne is wearing Dunmore down ready for the Orne Bomb!"},
        // Sides of one alignment: the winning side's first man chooses.
        {"FFFF", 1, true, kFaceD1Side1, "Ty Orne & Lou Barr make frequent tags, wearing down Rex Calder!"},
        {"FFFF", 2, true, kFaceD1Side2, "Rex Calder & Dunmore make frequent tags, wearing down Ty Orne!"},
        {"HHHH", 1, true, kHeelD1Side1, "Rex Calder & Dunmore double teaming Ty Orne!"},
        {"HHHH", 2, true, kHeelD1Side2, "Ty Orne & Lou Barr double teaming Rex Calder!"},
        {"FFHH", 1, true, kFaceD1Side1, "Ty Orne & Lou Barr make frequent tags, wearing down Rex Calder!"},
        {"FFHH", 2, true, kHeelD1Side2, "Ty Orne & Lou Barr double teaming Rex Calder!"},
        {"HHFF", 1, true, kHeelD1Side1, "Rex Calder & Dunmore double teaming Ty Orne!"},
        {"HHFF", 2, true, kFaceD1Side2, "Rex Calder & Dunmore make frequent tags, wearing down Ty Orne!"},
        // Any other alignment text fails every mixed test.
        {"F-HH", 1, true, kFaceD1Side1, "Ty Orne & Lou Barr make frequent tags, wearing down Rex Calder!"},
        {"FHF-", 2, true, kFaceD1Side2, "Rex Calder & Dunmore make frequent tags, wearing down Ty Orne!"},
        {"fHFH", 2, true, kFaceD1Side2, "Rex Calder & Dunmore make frequent tags, wearing down Ty Orne!"},
        {"fHFH", 1, false, nullptr, nullptr},
        {"-FHH", 1, false, nullptr, nullptr},
        {"-FHH", 2, true, kHeelD1Side2, "Ty Orne & Lou Barr double teaming Rex Calder!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letters) + " side " + std::to_string(c.side));
        TagScriptGame g;
        g.align(c.letters);
        g.wins(c.side);
        // Only uniform stories take a draw, and face 1 picks variant 1.
        if (c.drawn) g.dice.then(2, 1);
        g.play();
        // A story ends with exactly one win line naming the winners; without one, only the header
        // remains.
        if (c.line1) {
            EXPECT_EQ(g.line(1), c.line1);
            EXPECT_EQ(g.line(3), c.line3);
            EXPECT_EQ(g.winLines(), 1);
            const std::string winners = c.side == 1 ? "Rex Calder & Dunmore" : "Ty Orne & Lou Barr";
            // The win line can sit anywhere in the report, so it is searched for rather than
            // indexed.
            EXPECT_NE(std::find(g.report().begin(), g.report().end(), winners + " win the match!"), g.report().end());
        } else {
            EXPECT_EQ(g.report().size(), 1u);
        }
        // Filed once, whole, with the front's result line.
        EXPECT_EQ(g.game.night.match1, g.report());
        EXPECT_EQ(g.game.results.row(1).match.caption, g.result());
    }
}

// Both sides mixed: the losers' heel lays out his partner with his own
// finisher, and the winners' heel pins the partner.
TEST(TagScript, BothSidesMixedNameTheirRolesByPatternAndWinner) {
    struct Case {
        const char* letters;
        int side;
        const char *shoving, *finisher, *cover;
    };
    // Worked for HFFH with side 2 winning: the losers are side 1 and Rex Calder is its heel, so he
    // puts his Calder Drop on his partner Dunmore. Lou Barr, side 2's heel, then covers Dunmore.
    const Case cases[] = {
        {"FHFH", 1, "A shoving contest between Ty Orne and Lou Barr!",
         "Lou Barr isn't done yet! He gets the Barr Crab on Ty Orne!",
         "Rex Calder & Dunmore can't believe it! Dunmore makes the cover on Ty Orne!"},
        {"FHFH", 2, "A shoving contest between Rex Calder and Dunmore!",
         "Dunmore isn't done yet! He gets the Dun Lock on Rex Calder!",
         "Ty Orne & Lou Barr can't believe it! Lou Barr makes the cover on Rex Calder!"},
        {"HFFH", 1, "A shoving contest between Ty Orne and Lou Barr!",
         "Lou Barr isn't done yet! He gets the Barr Crab on Ty Orne!",
         "Rex Calder & Dunmore can't believe it! Rex Calder makes the cover on Ty Orne!"},
        {"HFFH", 2, "A shoving contest between Rex Calder and Dunmore!",
         "Rex Calder isn't done yet! He gets the Calder Drop on Dunmore!",
         "Ty Orne & Lou Barr can't believe it! Lou Barr makes the cover on Dunmore!"},
        {"FHHF", 1, "A shoving contest between Ty Orne and Lou Barr!",
         "Ty Orne isn't done yet! He gets the Orne Bomb on Lou Barr!",
         "Rex Calder & Dunmore can't believe it! Dunmore makes the cover on Lou Barr!"},
        {"FHHF", 2, "A shoving contest between Rex Calder and Dunmore!",
         "Dunmore isn't done yet! He gets the Dun Lock on Rex Calder!",
         "Ty Orne & Lou Barr can't believe it! Ty Orne makes the cover on Rex Calder!"},
        {"HFHF", 1, "A shoving contest between Ty Orne and Lou Barr!",
         "Ty Orne isn't done yet! He gets the Orne Bomb on Lou Barr!",
         "Rex Calder & Dunmore can't believe it! Rex Calder makes the cover on Lou Barr!"},
        {"HFHF", 2, "A shoving contest between Rex Calder and Dunmore!",
         "Rex Calder isn't done yet! He gets the Calder Drop on Dunmore!",
         "Ty Orne & Lou Barr can't believe it! Ty Orne makes the cover on Dunmore!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letters) + " side " + std::to_string(c.side));
        TagScriptGame g;
        g.align(c.letters);
        g.wins(c.side);
        g.play();
        // ASSERT ends the case before line() reads past a shorter report.
        ASSERT_EQ(g.report().size(), 9u);
        EXPECT_EQ(g.line(2), c.shoving);
        EXPECT_EQ(g.line(4), c.finisher);
        EXPECT_EQ(g.line(6), c.cover);
        // The count follows straight after the cover line.
        EXPECT_EQ(g.line(7), "The referee makes the 3 count!");
    }
}

// The alignment of the side that is not mixed plays no part.
TEST(TagScript, BothPatternsOfAPairTellTheSameMatch) {
    // Each pair differs only in the side that is not mixed: FF against HH.
    const std::pair<const char*, const char*> pairs[] = {
        {"FHFF", "FHHH"}, {"HFFF", "HFHH"}, {"FFFH", "HHFH"}, {"FFHF", "HHHF"}};
    for (auto [a, b] : pairs)
        for (int side : {1, 2})
            for (const char* type : {"p", "s"}) {
                SCOPED_TRACE(std::string(a) + " side " + std::to_string(side) + " " + type);
                TagScriptGame one, other;
                one.align(a);
                other.align(b);
                for (TagScriptGame* g : {&one, &other}) {
                    g->finishertypes(type);
                    g->wins(side);
                    g->play();
                }
                EXPECT_EQ(one.report(), other.report());
                // Guards against both reports being the header alone, which would compare equal
                // without testing a story.
                EXPECT_GT(one.report().size(), 5u);
            }
}

// Exactly "p" pins; "P" and an empty type are submissions.
TEST(TagScript, OnlyALowerCasePIsAPinningMove) {
    const std::pair<const char*, const char*> cases[] = {
        {"p", "Rex Calder hits with his Calder Drop!"},
        {"P", "Rex Calder gets Ty Orne in the Calder Drop!"},
        {"", "Rex Calder gets Ty Orne in the Calder Drop!"},
        {"s", "Rex Calder gets Ty Orne in the Calder Drop!"},
    };
    for (auto [type, finish] : cases) {
        TagScriptGame g;
        g.align("FHFF");
        g.finishertypes(type);
        g.wins(1);
        g.play();
        EXPECT_EQ(g.line(6), finish) << type;
    }
}

// The feud situations, each tested on its own: only the winners feud (A),
// only the losers (B), both with other teams (C), neither (D), and D again
// when the winners' rivals bear the losers' team name.
TEST(TagScript, TheFeudSituationsChooseTheUniformStories) {
    // These A openings read the same as kFaceD1Side1 and kFaceD1Side2; here they are reached
    // through a winners' feud.
    const char* const a1Side1 = "Rex Calder & Dunmore take control in the opening moments of this match!";
    const char* const a1Side2 = "Ty Orne & Lou Barr take control in the opening moments of this match!";
    const char* const b1 = "The match begins with some back and forth action between the two teams!";
    const char* const c1 = "The match gets off to a heated start!";
    const char* const d2 = "Both teams exchanging the advantage early on in this match!";
    struct Case {
        const char* what;
        int side;
        const char *rivals1, *rivals2;  // each side's rivals: "Dark Tide", "Red Sun" or none
        const char* team2;              // side 2's shared tag team on the card
        // One scripted two-sided draw per entry; each story told takes the next as its variant.
        std::vector<int> variants;
        std::vector<const char*> stories;  // the opening line of each story told, in order
        const char* rivalsLine;            // a line naming the rival teams, or nullptr
    };
    // Story C names the winners' rivals first, so with side 2 winning Red Sun come before Dark
    // Tide. The last two cases tell a second story, D, when the winners' rivals carry the losers'
    // tag team name. That name alone, without a winners' feud, leaves a single D.
    const Case cases[] = {
        {"A: the winners feud", 1, "Dark Tide", "", "None", {1}, {a1Side1},
         "Dark Tide hit the ring and blindside Rex Calder & Dunmore!"},
        {"A, side 2 winning", 2, "", "Dark Tide", "None", {1}, {a1Side2},
         "Dark Tide hit the ring and blindside Ty Orne & Lou Barr!"},
        {"B: the losers feud", 1, "", "Red Sun", "None", {1}, {b1}, "And now here come Red Sun!"},
        {"B, side 2 winning", 2, "Red Sun", "", "None", {1}, {b1}, "And now here come Red Sun!"},
        {"C: both feud", 1, "Dark Tide", "Red Sun", "None", {1}, {c1},
         "Dark Tide and Red Sun have left the ring now!"},
        {"C, side 2 winning", 2, "Dark Tide", "Red Sun", "None", {1}, {c1},
         "Red Sun and Dark Tide have left the ring now!"},
        {"D: neither feuds", 1, "", "", "None", {2}, {d2}, nullptr},
        {"D once though the rivals bear the losers' name", 1, "", "", "Dark Tide", {2}, {d2}, nullptr},
        {"A then D: the winners' rivals bear the losers' name", 1, "Dark Tide", "", "Dark Tide", {1, 2},
         {a1Side1, d2}, "Dark Tide hit the ring and blindside Rex Calder & Dunmore!"},
        {"C then D", 1, "Dark Tide", "Red Sun", "Dark Tide", {1, 2}, {c1, d2},
         "Dark Tide and Red Sun have left the ring now!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TagScriptGame g;
        g.align("FFFF");
        g.wins(c.side);
        // Maps a rival team to the pair a side feuds with; an empty or other name sets no feud.
        auto rivals = [&](int side, const std::string& team) {
            if (team == "Dark Tide") g.feuds(side, "Mo Hale", "Jo Kett");
            if (team == "Red Sun") g.feuds(side, "Al Voss", "Cy Brand");
        };
        rivals(1, c.rivals1);
        rivals(2, c.rivals2);
        // Every case that sets this to Dark Tide has side 1 winning, so it is the losers' name.
        g.game.night.tagteam3 = g.game.night.tagteam4 = c.team2;
        for (int v : c.variants) g.dice.then(2, v);
        g.play();
        // Each search resumes from the last hit, so the openings must appear in the listed order.
        // Once one is missing, every later search starts at the end and fails too.
        auto at = g.report().begin();
        for (const char* opening : c.stories) {
            at = std::find(at, g.report().end(), opening);
            EXPECT_NE(at, g.report().end()) << "no story opening " << opening;
        }
        // Each story told ends with its own win line.
        EXPECT_EQ(g.winLines(), static_cast<int>(c.stories.size()));
        if (c.rivalsLine) {
            EXPECT_NE(std::find(g.report().begin(), g.report().end(), c.rivalsLine), g.report().end());
        }
        EXPECT_EQ(g.game.night.match1, g.report());
    }
}

// A state the tag front never leaves: both flags "yes" with a rival inside
// the other side, or a flag neither "yes" nor "no": no story, still filed.
TEST(TagScript, NoSituationHoldsTellsNoStory) {
    struct Case {
        const char *what, *flag1, *flag3, *rival2;
    };
    const Case cases[] = {
        {"the sides feud each other", "yes", "yes", "Lou Barr"},
        {"a flag of other text", "Yes", "no", "Jo Kett"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both states are set by hand and tagteam1 is called directly, since play() through the
        // front never produces them.
        TagScriptGame g;
        auto& n = g.game.night;
        g.align("FFFF");
        n.whowins = "1";
        n.inafeud1 = c.flag1;
        n.inafeud3 = c.flag3;
        n.feudingwith1 = "Mo Hale";
        // In the first case Lou Barr belongs to side 2, so side 1's rival list reaches inside the
        // other side.
        n.feudingwith2 = c.rival2;
        g.game.show.feudingwith1 = "Dark Tide";
        g.game.lineup.team1name = "Rex Calder & Dunmore";
        g.game.lineup.team2name = "Ty Orne & Lou Barr";
        g.game.lineup.matchresult = "Rex Calder & Dunmore defeat Ty Orne & Lou Barr";
        // The header the front would have left; with no situation the script adds nothing to it.
        n.tempmatch = {"Rex Calder & Dunmore vs Ty Orne & Lou Barr"};
        matches::tag::tagteam1(g.game);
        EXPECT_EQ(n.tempmatch, Lines{"Rex Calder & Dunmore vs Ty Orne & Lou Barr"});
        // Even with no story, match1 receives the same lines, and the front's result still becomes
        // the caption.
        EXPECT_EQ(n.match1, n.tempmatch);
        EXPECT_EQ(g.game.results.row(1).match.caption, "Rex Calder & Dunmore defeat Ty Orne & Lou Barr");
    }
}

// Two stories in one match each end with a win line, but the tag titles
// change hands once: one new-champions line, one history entry.
TEST(TagScript, TwoStoriesInOneMatchChangeTheTitlesOnce) {
    struct Case {
        const char* what;
        const char *champion1, *champion2;
        Lines titleLines;
        size_t history;
    };
    // The titles belong to Red Sun. Al Voss and Cy Brand are not in the match, so side 1's win is
    // a change. Dunmore and Rex Calder, in reversed order, are side 1 itself, so the titles are
    // retained with no history entry.
    const Case cases[] = {
        {"new champions", "Al Voss", "Cy Brand", {"Rex Calder & Dunmore are the new Tag Team Champions!"}, 1},
        {"champions retain", "Dunmore", "Rex Calder", {"Red Sun retain the Tag Team Titles!"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TagScriptGame g;
        g.tagTitlesOnTheLine("Red Sun", c.champion1, c.champion2);
        g.align("FFFF");
        g.wins(1);
        g.feuds(1, "Mo Hale", "Jo Kett");
        g.game.night.tagteam3 = g.game.night.tagteam4 = "Dark Tide";
        // The winner comes from wins(), so both draws are story variants: 1 for story A and 2 for
        // story D. D is told because the winners' rivals carry the losers' name, Dark Tide.
        g.dice.then(2, 1).then(2, 2);
        g.play();
        ASSERT_EQ(g.winLines(), 2);
        Lines titleLines;
        // Collects every line mentioning the titles; exactly one shows the change or retention is
        // printed once, though two win lines appear.
        for (const std::string& l : g.report())
            if (l.find("Tag Team") != std::string::npos) titleLines.push_back(l);
        EXPECT_EQ(titleLines, c.titleLines);
        // Right after the first win line.
        auto win = std::find(g.report().begin(), g.report().end(), "Rex Calder & Dunmore win the match!");
        ASSERT_NE(win, g.report().end());
        EXPECT_EQ(*(win + 1), c.titleLines.front());
        // belt6History grows by one only when the titles change hands.
        EXPECT_EQ(g.game.champions.belt6History.size(), c.history);
    }
}

}  // namespace
