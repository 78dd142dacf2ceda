// The choice of the Monday story as one table: each main event, the draws it
// takes and the story it writes, compared list by list with the story's
// text under tests/data/angles (written from the show's script, not from the
// game's tables).
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "monday_fixture.h"
#include "support/transcript.h"

namespace {

using namespace monday_testing;

// The stories, one section each under its name.
std::filesystem::path storiesFile() { return testing_support::fixtures() / "angles" / "monday_stories.txt"; }

// Short names for the wrestlers the fixture puts in slots 1 to 4, used below as belt 1 holders and
// feud flags; when both flags are set, as with T and S, the row expects the story of the first
// flag, "tag feud 5".
const std::string R = "Rex Calder", D = "Dunmore", T = "Ty Orne", S = "Sam Veitch";
// The same texts the fixture stores as the names of belts 1, 2 and 6, so a row's title picks the
// top belt, another singles belt or the tag belts.
const std::string kTop = "World Title", kOther = "Second Title", kTag = "Tag Team Titles";
// Team names for tagteam1 to tagteam4; the rows pair slots 1 and 2, and slots 3 and 4, by giving
// both slots one name.
const std::string kPact = "The Iron Pact", kShift = "Night Shift";

// One main event: the card booked, the draws scripted for it in order, and the heading of the
// section its lines must match.
struct Row {
    // Designated initializers must follow Card's field order, so each row lists matchtype before
    // stipulation, stipulation before title, and so on.
    Card card;
    std::vector<std::pair<int, int>> draws;  // n and the value drawn
    std::string story;                       // empty: the welcome line alone
};

// A heading may be reached by several cards, and each must write the same lines, as the three rows
// for "ladder draw 2 champion 1 face 2" do. Names are matched exactly, case included: belt 1 held
// by "rex calder" finds no champion in the cage match, faceheel2 "face" gives no story, and "Night
// shift" pairs with no team. In the cage rows a heel holder in slot 1 with pop1 20 against pop2 91
// gets the favourite text; 99 against 90, or an empty pop2, does not.
const Row kRows[] = {
    // Singles without a stipulation, the top title: by the holder of belt 1 and his alignment.
    {{.title = kTop, .champion = R}, {{3, 1}}, "top face 1 draw 1"},
    {{.title = kTop, .champion = R}, {{3, 2}}, "top face 1 draw 2"},
    {{.title = kTop, .champion = R}, {{3, 3}}, "top face 1 draw 3"},
    {{.title = kTop, .champion = D, .faceheel1 = "Heel"}, {{3, 1}}, "top face 2 draw 1"},
    {{.title = kTop, .champion = D, .faceheel1 = "Heel"}, {{3, 2}}, "top face 2 draw 2"},
    {{.title = kTop, .champion = D}, {{3, 3}}, "top face 2 draw 3"},
    {{.title = kTop, .champion = R, .faceheel1 = "Heel"}, {{2, 1}}, "top heel 1 draw 1"},
    {{.title = kTop, .champion = R, .faceheel1 = "Heel"}, {{2, 2}}, "top heel 1 draw 2"},
    {{.title = kTop, .champion = D, .faceheel2 = "Heel"}, {{2, 1}}, "top heel 2 draw 1"},
    {{.title = kTop, .champion = D, .faceheel2 = "Heel"}, {{2, 2}}, "top heel 2 draw 2"},
    {{.title = kTop, .champion = "Vic Stone"}, {}, "top outside champion"},
    {{.title = kTop, .champion = "Vacant"}, {}, "top vacant"},
    {{.title = kTop, .champion = R, .faceheel1 = ""}, {}, ""},
    {{.title = kTop, .champion = D, .faceheel2 = "face"}, {}, ""},
    // Another title or none.
    {{.title = kOther, .champion = R, .faceheel1 = "Heel"}, {}, "other title"},
    {{}, {{2, 1}}, "no title draw 1"},
    {{.faceheel1 = "Heel", .faceheel2 = "Face"}, {{2, 2}}, "no title draw 2 heel face"},
    {{.faceheel1 = "Face", .faceheel2 = "Heel"}, {{2, 2}}, "no title draw 2 face heel"},
    {{.faceheel1 = "Heel", .faceheel2 = "Heel"}, {{2, 2}}, "no title draw 2 heel heel"},
    {{.faceheel1 = "Face", .faceheel2 = "Face"}, {{2, 2}}, "no title draw 2 face face"},
    {{.faceheel1 = "", .faceheel2 = "Face"}, {{2, 2}}, "no title draw 2 no alignment"},
    // Ladder.
    {{.stipulation = "Ladder Match", .title = kTop, .champion = R}, {{2, 1}}, "ladder draw 1 champion 1"},
    {{.stipulation = "Ladder Match", .title = kTop, .champion = D}, {{2, 1}}, "ladder draw 1 champion 2"},
    {{.stipulation = "Ladder Match", .title = kTop, .champion = "Vacant"},
     {{2, 1}},
     "ladder draw 1 no champion in the match"},
    {{.stipulation = "Ladder Match", .title = kTop, .champion = "Vic Stone"},
     {{2, 1}},
     "ladder draw 1 no champion in the match"},
    {{.stipulation = "Ladder Match", .title = kTop, .champion = R, .faceheel2 = "Heel"},
     {{2, 2}},
     "ladder draw 2 champion 1 heel 2"},
    {{.stipulation = "Ladder Match", .title = kTop, .champion = D, .faceheel1 = "Heel"},
     {{2, 2}},
     "ladder draw 2 champion 2 heel 1"},
    {{.stipulation = "Ladder Match", .title = kTop, .champion = R}, {{2, 2}}, "ladder draw 2 champion 1 face 2"},
    {{.stipulation = "Ladder Match", .title = kTop, .champion = D, .faceheel2 = "Heel"},
     {{2, 2}},
     "ladder draw 2 champion 1 face 2"},
    {{.stipulation = "Ladder Match", .title = kTop, .champion = "Vacant", .faceheel1 = "Heel", .faceheel2 = "Heel"},
     {{2, 2}},
     "ladder draw 2 champion 1 face 2"},
    {{.stipulation = "Ladder Match", .title = kOther, .champion = R}, {}, "ladder other title"},
    // Hardcore.
    {{.stipulation = "Hardcore Match"}, {}, "hardcore no title"},
    {{.stipulation = "Hardcore Match", .title = kTop, .champion = R}, {}, "hardcore top title"},
    // Cage: the challenger's draw value decides the fans' line.
    {{.stipulation = "Cage Match", .title = kTop, .champion = R}, {}, "cage face 1"},
    {{.stipulation = "Cage Match", .title = kTop, .champion = R, .faceheel1 = "Heel", .pop1 = "20", .pop2 = "91"},
     {},
     "cage heel 1 favourite"},
    {{.stipulation = "Cage Match", .title = kTop, .champion = R, .faceheel1 = "Heel", .pop1 = "99", .pop2 = "90"},
     {},
     "cage heel 1 not favourite"},
    {{.stipulation = "Cage Match", .title = kTop, .champion = R, .faceheel1 = "Heel", .pop2 = ""},
     {},
     "cage heel 1 not favourite"},
    {{.stipulation = "Cage Match", .title = kTop, .champion = D}, {}, "cage face 2"},
    {{.stipulation = "Cage Match", .title = kTop, .champion = D, .faceheel2 = "Heel", .pop1 = "91", .pop2 = "20"},
     {},
     "cage heel 2 favourite"},
    {{.stipulation = "Cage Match", .title = kTop, .champion = D, .faceheel2 = "Heel", .pop1 = "90", .pop2 = "99"},
     {},
     "cage heel 2 not favourite"},
    {{.stipulation = "Cage Match", .title = kTop, .champion = "Vacant"}, {}, "cage no champion in the match"},
    {{.stipulation = "Cage Match", .title = kTop, .champion = "rex calder"}, {}, "cage no champion in the match"},
    {{.stipulation = "Cage Match", .title = kOther, .champion = R}, {}, "cage other title"},
    {{.stipulation = "Cage Match", .champion = R}, {}, "cage no title"},
    {{.stipulation = "Cage Match", .title = kTop, .champion = R, .faceheel1 = ""}, {}, ""},
    // No disqualification: the champion strikes with his own weapon.
    {{.stipulation = "No Disqualification", .title = kTop, .champion = R}, {}, "no dq face 1"},
    {{.stipulation = "No Disqualification", .title = kTop, .champion = R, .faceheel1 = "Heel"}, {}, "no dq heel 1"},
    {{.stipulation = "No Disqualification", .title = kTop, .champion = D}, {}, "no dq face 2"},
    {{.stipulation = "No Disqualification", .title = kTop, .champion = D, .faceheel2 = "Heel"}, {}, "no dq heel 2"},
    {{.stipulation = "No Disqualification", .title = kTop, .champion = "Vic Stone"},
     {},
     "no dq no champion in the match"},
    {{.stipulation = "No Disqualification", .title = kTop, .champion = "Vacant"}, {}, "no dq no champion in the match"},
    {{.stipulation = "No Disqualification", .title = kOther, .champion = D}, {}, "no dq other title"},
    {{.stipulation = "No Disqualification"}, {}, "no dq no title"},
    {{.stipulation = "No Disqualification", .title = kTop, .champion = D, .faceheel2 = ""}, {}, ""},
    // Main events with no story.
    {{.stipulation = "Special Guest Referee", .title = kTop, .champion = R}, {}, ""},
    {{.matchtype = "6 Man Tag", .tagteam1 = kPact, .tagteam2 = kPact, .tagteam3 = kShift, .tagteam4 = kShift}, {}, ""},
    {{.matchtype = "Singles", .stipulation = "Steel Cage", .title = kTop, .champion = R}, {}, ""},
    // Tag team, whatever the stipulation: established teams first, then the stale feud flags.
    {{.matchtype = "Tag Team",
      .title = kTag,
      .tagteam1 = kPact,
      .tagteam2 = kPact,
      .tagteam3 = kShift,
      .tagteam4 = kShift},
     {},
     "tag teams title"},
    {{.matchtype = "Tag Team",
      .stipulation = "Cage Match",
      .tagteam1 = kPact,
      .tagteam2 = kPact,
      .tagteam3 = kShift,
      .tagteam4 = kShift},
     {},
     "tag teams no title"},
    {{.matchtype = "Tag Team",
      .title = kTag,
      .tagteam1 = kPact,
      .tagteam2 = kPact,
      .tagteam3 = "None",
      .tagteam4 = kShift},
     {},
     "tag team 1 title"},
    {{.matchtype = "Tag Team", .tagteam1 = kPact, .tagteam2 = kPact, .feudingwith1 = T}, {}, "tag team 1 no title"},
    {{.matchtype = "Tag Team", .title = kTag, .tagteam3 = kShift, .tagteam4 = kShift}, {}, "tag team 3 title"},
    {{.matchtype = "Tag Team", .tagteam2 = kPact, .tagteam3 = kShift, .tagteam4 = kShift}, {}, "tag team 3 no title"},
    {{.matchtype = "Tag Team", .feudingwith1 = T}, {}, "tag feud 5"},
    {{.matchtype = "Tag Team", .faceheel1 = "Heel", .feudingwith1 = T}, {}, "tag feud 6"},
    {{.matchtype = "Tag Team", .feudingwith1 = S}, {}, "tag feud 7"},
    {{.matchtype = "Tag Team", .faceheel1 = "Heel", .feudingwith1 = S}, {}, "tag feud 8"},
    {{.matchtype = "Tag Team", .faceheel1 = "Heel", .feudingwith2 = T}, {}, "tag feud 9"},
    {{.matchtype = "Tag Team", .faceheel2 = "Heel", .feudingwith2 = T}, {}, "tag feud 10"},
    {{.matchtype = "Tag Team", .feudingwith2 = S}, {}, "tag feud 11"},
    {{.matchtype = "Tag Team", .faceheel2 = "Heel", .feudingwith2 = S}, {}, "tag feud 12"},
    {{.matchtype = "Tag Team", .feudingwith1 = T, .feudingwith2 = S}, {}, "tag feud 5"},
    {{.matchtype = "Tag Team", .faceheel1 = "", .feudingwith1 = T}, {}, ""},
    {{.matchtype = "Tag Team", .title = kTag}, {}, "tag pairs title"},
    {{.matchtype = "Tag Team", .feudingwith1 = R, .feudingwith2 = D}, {}, "tag pairs no title"},
    {{.matchtype = "Tag Team", .tagteam1 = kPact, .tagteam2 = kShift, .tagteam3 = "Night shift", .tagteam4 = kShift},
     {},
     "tag pairs no title"},
    // Triple threat, whatever the stipulation: the champion's slot gives the roles.
    {{.matchtype = "Triple Threat", .title = kOther, .champion = R}, {}, "triple other title"},
    {{.matchtype = "Triple Threat", .stipulation = "Cage Match"}, {}, "triple no title"},
    {{.matchtype = "Triple Threat", .title = kTop, .champion = R}, {}, "triple face champion 1"},
    {{.matchtype = "Triple Threat", .title = kTop, .champion = R, .faceheel1 = "Heel"}, {}, "triple heel champion 1"},
    {{.matchtype = "Triple Threat", .title = kTop, .champion = D}, {}, "triple face champion 2"},
    {{.matchtype = "Triple Threat", .title = kTop, .champion = D, .faceheel2 = "Heel"}, {}, "triple heel champion 2"},
    {{.matchtype = "Triple Threat", .title = kTop, .champion = T}, {}, "triple face champion 3"},
    {{.matchtype = "Triple Threat", .title = kTop, .champion = T, .faceheel3 = "Heel"}, {}, "triple heel champion 3"},
    {{.matchtype = "Triple Threat", .title = kTop, .champion = "Vacant"}, {}, ""},
    {{.matchtype = "Triple Threat", .title = kTop, .champion = S}, {}, ""},
    {{.matchtype = "Triple Threat", .title = kTop, .champion = T, .faceheel3 = ""}, {}, ""},
};

// Builds the trace text from the match type, stipulation, title, belt 1 holder and the three
// alignments, e.g. "Singles / Cage Match / World Title / belt 1: Rex Calder / Face,Face,Face";
// team names, popularity and feud flags are left out, so tag rows differ in the trace only by the
// story heading after it.
std::string describe(const Row& r) {
    const Card& c = r.card;
    return c.matchtype + " / " + c.stipulation + " / " + c.title + " / belt 1: " + c.champion + " / " + c.faceheel1 +
           "," + c.faceheel2 + "," + c.faceheel3;
}

// Every row runs on a fresh MondayGame, so no booking, list line or scripted draw carries into the
// next row.
TEST(MondayStories, EachMainEventTellsItsStoryWithTheDrawsItTakes) {
    // One recorder serves every row; done() is called on it only after the last row.
    testing_support::SectionsAsRecorded told(storiesFile());
    for (const Row& row : kRows) {
        // A row without a story shows "(no story)" in the trace instead of an empty heading.
        SCOPED_TRACE(describe(row) + " -> " + (row.story.empty() ? "(no story)" : row.story));
        MondayGame g;
        g.book(row.card);
        // The draws are queued in row order before the angles run; a row with no draws scripts
        // none.
        for (auto [n, v] : row.draws) g.dice.then(n, v);
        // Only the angles run, not a whole show night, so the lists hold just what mondayangles
        // writes into the fixture's game.
        g.run([&] { angles::mondayangles(g.game); });
        EXPECT_EQ(g.dice.remaining(), 0u) << "a draw scripted but not taken";
        // An empty heading is checked without the file: the lists must hold the welcome line and
        // nothing else.
        if (row.story.empty())
            EXPECT_EQ(g.segments(), Lines{"1 Welcome to Monday Mayhem!"});
        else
            told.expect(row.story, g.segments());
    }
    told.done();
}

// Checks the other direction: every section heading in the file must belong to some row, so a
// story left in the file with no card reaching it fails here.
TEST(MondayStories, EveryWrittenStoryIsTold) {
    std::set<std::string> told;
    // Rows with no story add the empty heading as well; it matches a section only if the file has
    // one with an empty heading.
    for (const Row& row : kRows) told.insert(row.story);
    const testing_support::SectionsAsRecorded stories(storiesFile());
    for (const auto& story : stories.sections())
        EXPECT_TRUE(told.count(story.heading)) << story.heading << " is told by no row";
}

}  // namespace
