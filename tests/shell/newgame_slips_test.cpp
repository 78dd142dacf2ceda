// A slip in a starting roster, one wrestler a line as the shipped file has
// it, told for what it is: a blank line as a blank line, a line short of
// fields as a record short of them, and the comma hint only where a line holds
// more fields than a record takes.
#include <functional>

#include "newgame_support.h"
#include "roster/roster_table.h"
#include "shell/new_game_files.h"

namespace {

// The shipped starting roster, its line `line` (from 1) made `edit(line)`.
std::string shippedWith(int line, const std::function<std::string(std::string)>& edit) {
    std::ifstream in(testing_support::shippedData() / "wwf1.qx1", std::ios::binary);
    std::string text, out;
    for (int n = 1; std::getline(in, text); ++n) out += (n == line ? edit(text) : text) + "\n";
    return out;
}

// The line without its last `n` fields.
std::string lastFieldsCut(std::string line, int n) {
    while (n-- > 0) line.erase(line.rfind(','));
    return line;
}

std::string replaced(std::string line, const std::string& from, const std::string& to) {
    return line.replace(line.find(from), from.size(), to);
}

}  // namespace

TEST(NewGameSlips, EachIsToldForWhatItIs) {
    struct Case {
        const char* slip;
        int line;
        std::function<std::string(std::string)> edit;
        std::string message;
    } cases[] = {
        {"a blank line between two records", 11, [](std::string l) { return "\n" + l; },
         "line 11 is blank, and a blank line is read as an empty field, which moves every field after it one column "
         "on."},
        {"a blank line inside a record", 6, [](std::string l) { return replaced(l, ",3,Face,", "\n\n3,Face,"); },
         "line 7 is blank, and a blank line is read as an empty field, which moves every field after it one column "
         "on."},
        {"one field missing", 6, [](std::string l) { return lastFieldsCut(l, 1); },
         "record 6 (line 6) holds 18 of its 19 fields."},
        {"two fields missing", 6, [](std::string l) { return lastFieldsCut(l, 2); },
         "record 6 (line 6) holds 17 of its 19 fields."},
        {"a field missing inside the line", 6, [](std::string l) { return replaced(l, ",3,Face,", ",Face,"); },
         "record 6 (line 6) holds 18 of its 19 fields."},
        {"one comma", 3, [](std::string l) { return replaced(replaced(l, ",\"Leader", ",Leader"), "life.\",", "life.,"); },
         "record 3, which begins \"Grayson Volk\", holds \"who believes the title belongs to him by right of strength. "
         "Raw strength is his game: slams\" in column roles, which takes a whole number. A comma inside a text needs "
         "the text in double quotes."},
        {"a quote left open", 6, [](std::string l) { return replaced(l, "heart.\",", "heart.,"); },
         "record 6, which begins \"Dash Ravensworth\", holds a text whose quotes are not closed. A text in double "
         "quotes ends on its own line at its closing quote, and only a comma or the line's end may follow it. The "
         "file reads:\n\"Fearless off the top rope, he takes risks that make the crowd gasp. An honest competitor "
         "with a big heart.,3,Face,August 2001,Ravensworth Dive,no,0,91,no,no,a steel chair,p,High Flyer,14"},
        // No slip of the lines: a letter where a number belongs is told alone.
        {"a letter in a number", 6, [](std::string l) { return replaced(l, ",85,", ",8S,"); },
         "record 6, which begins \"Dash Ravensworth\", holds \"8S\" in column pop, which takes a whole number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slip);
        testing_support::TestGame t;
        t.folder.write("wwf1.qx1", shippedWith(c.line, c.edit));
        t.dialogs.expectMessage("The file \"wwf1.qx1\" is damaged: " + c.message);
        std::optional<std::vector<state::Record>> read;
        ASSERT_TRUE(t.run([&] { read = shell::readData(t.game, "wwf1.qx1", roster::Wrestler::kinds, true); }));
        EXPECT_FALSE(read);
        EXPECT_EQ(t.dialogs.remaining(), 0u);
    }
    // Unspoilt, it reads whole.
    testing_support::TestGame t;
    t.folder.write("wwf1.qx1", shippedWith(0, {}));
    EXPECT_TRUE(shell::readData(t.game, "wwf1.qx1", roster::Wrestler::kinds, true));
}
