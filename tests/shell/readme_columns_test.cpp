// The README's column lists of the roster files against the columns the
// roster readers fill, so that a player who edits a roster by the README
// writes the fields in the order the game reads them, and a box that names a
// column names it as the README does.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "roster/roster_table.h"
#include "shell/source_roster.h"
#include "support/harness.h"

namespace {

// A reader column by its member's name, spelt as the code spells it.
template <class Record>
struct Column {
    const char* name;
    std::string Record::*member;
};
#define COLUMN(Record, member) Column<Record>{#member, &Record::member}

// The names of `named`, checked to be the record's columns in the reader's order.
template <class Record>
std::vector<std::string> readerColumns(const std::vector<Column<Record>>& named) {
    std::vector<std::string> names;
    EXPECT_EQ(named.size(), Record::columns.size()) << "a reader column is missing here or added";
    for (size_t c = 0; c < named.size() && c < Record::columns.size(); ++c) {
        EXPECT_TRUE(named[c].member == Record::columns[c]) << named[c].name << " is not reader column " << c;
        names.push_back(named[c].name);
    }
    return names;
}

// The column names a damaged-file box gives.
template <class Record>
std::vector<std::string> checkedColumns() {
    std::vector<std::string> names;
    for (const auto& column : Record::kinds) names.push_back(column.name);
    return names;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t`");
    const auto last = s.find_last_not_of(" \t`\r");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// The first cells of the body of the first table under the heading that
// names `file`: that file's column list.
std::vector<std::string> readmeColumns(const std::string& file) {
    std::ifstream in(testing_support::sourceDir() / "README.md");
    std::string line;
    while (std::getline(in, line) && !(line.starts_with("#") && line.find("`" + file + "`") != std::string::npos)) {
    }
    while (std::getline(in, line) && !line.starts_with("|")) {
    }
    std::vector<std::string> cells;
    // The heading row is read above; the separator row is skipped.
    for (int row = 0; std::getline(in, line) && line.starts_with("|"); ++row)
        if (row > 0) cells.push_back(trimmed(line.substr(1, line.find('|', 1) - 1)));
    return cells;
}

}  // namespace

TEST(ReadmeRosterColumns, ListEveryColumnInTheReadersOrder) {
    using roster::Wrestler;
    using shell::SourceWrestler;
    const auto starting = readerColumns<Wrestler>({
        COLUMN(Wrestler, names),    COLUMN(Wrestler, pop),          COLUMN(Wrestler, ent),
        COLUMN(Wrestler, wages),    COLUMN(Wrestler, values),       COLUMN(Wrestler, desc),
        COLUMN(Wrestler, roles),    COLUMN(Wrestler, faceheel),     COLUMN(Wrestler, style),
        COLUMN(Wrestler, finisher), COLUMN(Wrestler, tagteam),      COLUMN(Wrestler, injury),
        COLUMN(Wrestler, morale),   COLUMN(Wrestler, faction),      COLUMN(Wrestler, manager),
        COLUMN(Wrestler, weapon),   COLUMN(Wrestler, finishertype), COLUMN(Wrestler, ringstyle),
        COLUMN(Wrestler, retire),
    });
    const auto other = readerColumns<SourceWrestler>({
        COLUMN(SourceWrestler, names),        COLUMN(SourceWrestler, pop),       COLUMN(SourceWrestler, ent),
        COLUMN(SourceWrestler, wages),        COLUMN(SourceWrestler, value),     COLUMN(SourceWrestler, desc),
        COLUMN(SourceWrestler, role),         COLUMN(SourceWrestler, prob),      COLUMN(SourceWrestler, alterego),
        COLUMN(SourceWrestler, heelface),     COLUMN(SourceWrestler, finishers), COLUMN(SourceWrestler, tagteam),
        COLUMN(SourceWrestler, weapon),       COLUMN(SourceWrestler, finishertype),
        COLUMN(SourceWrestler, ringstyle),    COLUMN(SourceWrestler, retire),
    });
    EXPECT_EQ(readmeColumns("wwf1.qx1"), starting);
    EXPECT_EQ(readmeColumns("otherbig.qx1"), other);
    EXPECT_EQ(checkedColumns<Wrestler>(), starting);
    EXPECT_EQ(checkedColumns<SourceWrestler>(), other);
}
