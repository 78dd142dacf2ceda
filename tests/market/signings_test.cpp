// Pending contracts settled on the Tuesday and Friday steps.
#include <string>
#include <vector>

#include "market/signings.h"
#include "support/harness.h"

namespace {

using Row = std::vector<std::string>;

// A source-roster row in file order: names, pop, ent, wages, value, desc, role,
// prob, alterego, heelface, finishers, tagteam, weapon, finishertype, ringstyle, retire.
Row sourceRow(const std::string& name, const std::string& alterego = "no") {
    // The 5000 wages and role "2" differ from the terms queue uses, so a test can tell they were
    // replaced. Prob "4" and the alter ego do not appear in the signed roster row.
    return {name, "70", "60", "5000", "90000", name + " bio", "2", "4", alterego, "Heel",
            "Drop", "no", "a chair", "p", "Brawler", "6"};
}

struct Signings : ::testing::Test, testing_support::TestGame {
    // Each source roster and the signed roster open with a placeholder at index 0. The balance
    // caption starts at 1000, so each fee shows as a plain difference.
    Signings() {
        for (auto* r : rosters()) r->append(sourceRow("Nobody"));
        game.roster.table.append(Row{"Placeholder"});
        game.main.balance.caption = "1000";
    }
    std::vector<shell::SourceRoster*> rosters() {
        auto& w = game.world;
        return {&w.wcw, &w.wwf, &w.ecw, &w.other};
    }
    // Pushes one pending contract onto the five parallel negotiation lists. The tests expect
    // newsignings to leave all five empty afterwards.
    void queue(const std::string& name, const std::string& fee, const std::string& wage = "7000") {
        auto& n = game.negotiation;
        n.ringnames.push_back(name);
        n.values.push_back(fee);
        n.weeklywages.push_back(wage);
        n.roles.push_back("1");
        n.contractdate.push_back("March 2001");
    }
    std::vector<std::string> rosterNames() const {
        std::vector<std::string> out;
        for (const auto& w : game.roster.table) out.push_back(w.names);
        return out;
    }
    static std::vector<std::string> namesOf(const shell::SourceRoster& r) {
        std::vector<std::string> out;
        for (const auto& w : r) out.push_back(w.names);
        return out;
    }
};

TEST_F(Signings, EmptyQueueChangesNothing) {
    game.world.ecw.append(sourceRow("Iron Vale"));
    // With nothing queued, no fee is taken and the source rows stay where they are.
    market::newsignings(game);
    EXPECT_EQ(game.main.balance.caption, "1000");
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Placeholder"}));
    EXPECT_EQ(game.world.ecw.count(), 2);
}

TEST_F(Signings, NewcomerTakesAgreedTermsOverHisRow) {
    auto& ecw = game.world.ecw;
    ecw.append(sourceRow("Iron Vale"));
    ecw.append(sourceRow("Rust Bell"));
    queue("Iron Vale", "250");
    market::newsignings(game);

    // This is 1000 less the queued fee of 250.
    EXPECT_EQ(game.main.balance.caption, "750");
    ASSERT_EQ(game.roster.table.count(), 2);
    std::vector<std::string> fields;
    for (size_t c = 0; c < roster::RosterTable::kColumns; ++c) fields.push_back(game.roster.table.field(1, c));
    // Wages 7000, role 1 and the contract date come from the queue, and the other carried fields
    // come from the source row. The 19-column row also holds "0", "75", "no" and "no" at columns
    // 11 to 14.
    EXPECT_EQ(fields, (std::vector<std::string>{"Iron Vale", "70", "60", "7000", "90000", "Iron Vale bio", "1",
                                                "Heel", "March 2001", "Drop", "no", "0", "75", "no", "no",
                                                "a chair", "p", "Brawler", "6"}));
    // Only the matched row leaves ecw, and Rust Bell moves up behind the placeholder.
    EXPECT_EQ(namesOf(ecw), (std::vector<std::string>{"Nobody", "Rust Bell"}));
    EXPECT_TRUE(game.negotiation.ringnames.empty());
    EXPECT_TRUE(game.negotiation.values.empty());
    EXPECT_TRUE(game.negotiation.weeklywages.empty());
    EXPECT_TRUE(game.negotiation.roles.empty());
    EXPECT_TRUE(game.negotiation.contractdate.empty());
}

// Where his rows stand decides how many records join; the fee is charged once
// per queued contract, found or not, and may take the balance below 0.
struct SearchCase {
    const char* what;
    std::vector<std::pair<int, Row>> rows;  // roster index (wcw, wwf, ecw, other), row
    // Fee text as queued; balance is the expected caption after 1000 less that fee read as a
    // number.
    std::string fee;
    std::vector<std::string> joined;         // roster table after the placeholder
    std::vector<std::vector<std::string>> left;  // each source roster's names afterwards
    std::string balance;
};

class SignedSearch : public Signings, public ::testing::WithParamInterface<SearchCase> {};

// Queues Iron Vale against the rows each case places. Every case then checks what joined the
// roster, the names left in each of the four source rosters and the balance after the single fee.
TEST_P(SignedSearch, TakesEveryMatchingRowButThePlaceholder) {
    const auto& c = GetParam();
    for (const auto& [r, row] : c.rows) rosters()[r]->append(row);
    queue("Iron Vale", c.fee);
    market::newsignings(game);
    const auto all = rosterNames();
    // Drops the fixture's placeholder so that joined holds only the signed rows.
    const std::vector<std::string> joined(all.begin() + 1, all.end());
    EXPECT_EQ(joined, c.joined) << c.what;
    for (int r = 0; r < 4; ++r) EXPECT_EQ(namesOf(*rosters()[r]), c.left[r]) << c.what << " roster " << r;
    EXPECT_EQ(game.main.balance.caption, c.balance) << c.what;
    EXPECT_TRUE(game.negotiation.ringnames.empty()) << c.what;
}

const std::vector<std::string> kNobody{"Nobody"};

// A row matched by alter ego still joins under the queued name, and matches in two rosters both
// join. Of two adjacent matches in one roster only the first is taken, because the later row moves
// into the freed index and is passed over. A fee of 1500 leaves -500, and the fee text "lots"
// counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignedSearch,
    ::testing::Values(
        SearchCase{"under his alter ego", {{3, sourceRow("Jon Vale", "Iron Vale")}}, "100", {"Iron Vale"},
                   {kNobody, kNobody, kNobody, kNobody}, "900"},
        SearchCase{"gone from every roster", {{1, sourceRow("Rust Bell")}}, "100", {},
                   {kNobody, {"Nobody", "Rust Bell"}, kNobody, kNobody}, "900"},
        SearchCase{"by name in one roster, alter ego in another",
                   {{0, sourceRow("Iron Vale")}, {2, sourceRow("Jon Vale", "Iron Vale")}}, "100",
                   {"Iron Vale", "Iron Vale"}, {kNobody, kNobody, kNobody, kNobody}, "900"},
        SearchCase{"two rows in a row: the one moved up waits",
                   {{2, sourceRow("Iron Vale")}, {2, sourceRow("Iron Vale")}}, "100", {"Iron Vale"},
                   {kNobody, kNobody, {"Nobody", "Iron Vale"}, kNobody}, "900"},
        SearchCase{"fee beyond the balance", {{1, sourceRow("Iron Vale")}}, "1500", {"Iron Vale"},
                   {kNobody, kNobody, kNobody, kNobody}, "-500"},
        SearchCase{"non-numeric fee reads 0", {{1, sourceRow("Iron Vale")}}, "lots", {"Iron Vale"},
                   {kNobody, kNobody, kNobody, kNobody}, "1000"}));

TEST_F(Signings, PlaceholderRowIsNeverTaken) {
    // Index 0 is skipped even when its name or alter ego matches, yet the fee of 100 is still
    // charged, leaving 900.
    game.world.wwf[0].names = "Iron Vale";
    game.world.other[0].alterego = "Iron Vale";
    queue("Iron Vale", "100");
    market::newsignings(game);
    EXPECT_EQ(game.roster.table.count(), 1);
    EXPECT_EQ(game.world.wwf.count(), 1);
    EXPECT_EQ(game.world.other.count(), 1);
    EXPECT_EQ(game.main.balance.caption, "900");
}

TEST_F(Signings, QueueSettlesOldestFirst) {
    // Contracts settle in queue order, so Iron Vale joins before Rust Bell even though Rust Bell
    // sits in an earlier roster. The two fees total 300.
    game.world.wcw.append(sourceRow("Rust Bell"));
    game.world.other.append(sourceRow("Iron Vale"));
    queue("Iron Vale", "100", "7000");
    queue("Rust Bell", "200", "3000");
    market::newsignings(game);
    EXPECT_EQ(rosterNames(), (std::vector<std::string>{"Placeholder", "Iron Vale", "Rust Bell"}));
    EXPECT_EQ(game.roster.table[2].wages, "3000");
    EXPECT_EQ(game.main.balance.caption, "700");
    EXPECT_TRUE(game.negotiation.ringnames.empty());
}

}  // namespace
