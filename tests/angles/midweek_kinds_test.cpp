// Every angle kind's whole text, told for a feud of Rex Calder against
// Dunmore by the alignments and managers that let the kind be drawn, against
// the texts in tests/data/angles/midweek_kinds.txt, one section per kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "angles/midweek_fixture.h"
#include "support/roster_rows.h"
#include "support/transcript.h"

using testing_support::addWrestler;

using namespace midweek_testing;

// Each case builds its own game, so a case's roster, feud and scripted dice never carry into the
// next one.
TEST(MidweekKinds, EachKindTellsItsWholeText) {
    struct Case {
        const char* text;  // heading of the expected text
        // Alignment and manager of Rex Calder (a1, m1) and of Dunmore (a2, m2), passed as the
        // roster's faceheel and manager fields; "no" goes in as the manager text as it stands.
        const char *a1, *m1, *a2, *m2;
        // The one kind draw scripted after the order draw: n is its size and value what it yields,
        // so kind 3 is scripted both as 3 of 11 and as 3 of 12 for different alignments and
        // managers.
        int n, value;
    };
    const Case cases[] = {
        {"kind 1", "Face", "no", "Face", "no", 9, 1},
        {"kind 2", "Face", "no", "Face", "Silas Grey", 9, 2},
        {"kind 3", "Face", "no", "Heel", "no", 11, 3},
        {"kind 3", "Heel", "Silas Grey", "Heel", "no", 12, 3},
        {"kind 4", "Heel", "no", "Face", "no", 11, 3},
        {"kind 4", "Heel", "no", "Heel", "no", 13, 4},
        {"kind 5", "Face", "Lady Sorrel", "Face", "no", 9, 3},
        {"kind 6", "Face", "no", "Face", "no", 9, 4},
        {"kind 7", "Heel", "no", "Face", "Lady Sorrel", 13, 6},
        {"kind 8", "Face", "no", "Face", "no", 9, 6},
        {"kind 9", "Face", "no", "Heel", "no", 11, 8},
        {"kind 10", "Face", "no", "Face", "no", 9, 8},
        {"kind 11", "Face", "no", "Face", "no", 9, 9},
        {"kind 12, a male manager", "Heel", "no", "Face", "Silas Grey", 12, 11},
        {"kind 12, a female manager", "Heel", "no", "Face", "Lady Sorrel", 13, 11},
        {"kind 13, a male manager", "Face", "Silas Grey", "Heel", "no", 12, 11},
        {"kind 13, a female manager", "Face", "Lady Sorrel", "Heel", "no", 13, 11},
        {"kind 14", "Heel", "no", "Heel", "Lady Sorrel", 13, 12},
        {"kind 15", "Face", "Lady Sorrel", "Heel", "no", 13, 12},
        {"kind 16", "Face", "no", "Heel", "no", 11, 11},
        {"kind 16", "Heel", "no", "Heel", "no", 13, 12},
        {"kind 17", "Heel", "no", "Face", "no", 11, 11},
        {"kind 17", "Heel", "no", "Face", "Silas Grey", 12, 12},
    };
    testing_support::SectionsAsRecorded texts(testing_support::fixtures() / "angles" / "midweek_kinds.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + ": " + c.a1 + " (" + c.m1 + ") vs " + c.a2 + " (" + c.m2 + ")");
        // Its destructor fails the case if any scripted draw went untaken.
        MidweekGame g;
        addWrestler(g.game, {.names = "Rex Calder",
                             .faceheel = c.a1,
                             .finisher = "Calder Drop",
                             .manager = c.m1,
                             .weapon = "a steel chair",
                             .finishertype = "p"});
        addWrestler(g.game, {.names = "Dunmore",
                             .faceheel = c.a2,
                             .finisher = "Iron Claw",
                             .manager = c.m2,
                             .weapon = "a kendo stick",
                             .finishertype = "s"});
        // Two members only, so the slot's c and d are left as they were.
        g.feud(2, {"Rex Calder", "Dunmore"});
        g.play(2, {{c.n, c.value}});  // slot 2 into list 1, after the opening line
        const Lines& told = g.segment(1);
        // An empty list ends the whole test here, not just this case, because ASSERT returns from
        // the test body.
        ASSERT_FALSE(told.empty());
        // The opening line comes from the show name the fixture stores, "Thursday Thunder".
        EXPECT_EQ(told.front(), "Welcome everybody to Thursday Thunder!");
        // Only the lines after the welcome are compared; a heading used by two cases, such as kind
        // 16, must come out word for word the same for both.
        texts.expect(c.text, Lines(told.begin() + 1, told.end()));
    }
    texts.done();
}
