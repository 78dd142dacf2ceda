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

// The column names of the record's one list of columns, which the reader,
// the save format and a damaged-file box go by.
template <class Record>
std::vector<std::string> readerColumns() {
    std::vector<std::string> names;
    for (const auto& field : Record::columns) names.push_back(field.column.name);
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
    EXPECT_EQ(readmeColumns("wwf1.qx1"), readerColumns<roster::Wrestler>());
    EXPECT_EQ(readmeColumns("otherbig.qx1"), readerColumns<shell::SourceWrestler>());
}
