// The roster table as the new game builds it: whole records, the placeholder
// at item 0, and searches by ring name that never stop at the first match.
#include "newgame_support.h"
#include "shell/source_roster.h"

using newgame_support::NewGameFolder;

namespace {

struct RosterTable : ::testing::Test, NewGameFolder {
    RosterTable() {
        startNewGame();
        run([&] { game.promotionChoice.firstLogo.click(); });
    }
};

}  // namespace

TEST_F(RosterTable, StartingRosterRecordsAreRowsInFileOrder) {
    auto& t = game.roster.table;
    ASSERT_EQ(t.count(), 3);
    EXPECT_EQ(t[0].names, "First Placeholder");
    // Record 1 is written over two lines; each field lands in its own column.
    const roster::Wrestler& one = t[1];
    EXPECT_EQ(one.names, "First One");
    EXPECT_EQ(one.desc, "Tall, quick and loud");
    EXPECT_EQ(one.faceheel, "Heel");
    EXPECT_EQ(one.style, "June 2003");
    EXPECT_EQ(one.tagteam, "First Team");
    EXPECT_EQ(one.faction, "First Faction");
    EXPECT_EQ(one.manager, "First Manager");
    EXPECT_EQ(one.finishertype, "s");
    EXPECT_EQ(one.ringstyle, "High Flyer");
    EXPECT_EQ(one.retire, "6");
    EXPECT_EQ(t[2].injury, "2");
    EXPECT_EQ(t.field(2, 18), "9");
    EXPECT_EQ(t.field(3, 0), "");   // past the last record
    EXPECT_EQ(t.field(1, 19), "");  // past the last column
}

// Rules that search past the last record (a name not found, a pick from an
// empty roster) read empty values rather than failing.
TEST_F(RosterTable, RecordsOutsideTheTableReadEmptyAndTakeNoWrites) {
    auto& t = game.roster.table;
    const auto& readOnly = t;
    for (int i : {3, 4, -1}) {
        EXPECT_EQ(t[i].names, "") << i;
        EXPECT_EQ(readOnly[i].pop, "") << i;
    }
    t[3].morale = "50";
    EXPECT_EQ(t[3].morale, "");
    EXPECT_EQ(t.count(), 3);

    shell::SourceRoster source;
    EXPECT_EQ(source[0].names, "");
    source[1].pop = "80";
    EXPECT_EQ(source[1].pop, "");
    EXPECT_TRUE(source.empty());
}

TEST_F(RosterTable, SearchesByNameReachEveryMatchFromItemOne) {
    auto& t = game.roster.table;
    roster::Wrestler twin = t[1];
    twin.morale = "12";
    t.append(twin);
    t[0].names = "First One";  // the placeholder is not a wrestler

    int visited = 0;
    std::string copied;
    t.forEachNamed("First One", [&](roster::Wrestler& w) {
        ++visited;
        copied = w.morale;  // a copy keeps the last match
        w.pop = "99";
    });
    EXPECT_EQ(visited, 2);
    EXPECT_EQ(copied, "12");
    EXPECT_EQ(t[1].pop, "99");
    EXPECT_EQ(t[3].pop, "99");
    EXPECT_EQ(t[0].pop, "0");
    EXPECT_TRUE(t.contains("First Two"));
    EXPECT_FALSE(t.contains("first two"));  // exact text
    EXPECT_FALSE(t.contains("First Placeholder"));
}

TEST_F(RosterTable, RemovingARecordMovesTheLaterOnesUpWhole) {
    auto& t = game.roster.table;
    t.remove(1);
    ASSERT_EQ(t.count(), 2);
    EXPECT_EQ(t[1].names, "First Two");
    EXPECT_EQ(t[1].style, "May 2002");
    EXPECT_EQ(t[1].retire, "9");
    t.remove(7);  // no such record: nothing changes
    EXPECT_EQ(t.count(), 2);
}
