// A slip in a shipped data file, one record or one label and its value a
// line, told for what it is: a blank line as a blank line, a line short of
// fields or one field long as its record holding so many of its fields, and
// the comma hint only where a text that lost its quotes can be the cause.
#include <functional>

#include "newgame_support.h"
#include "roster/roster_table.h"
#include "shell/new_game_files.h"

namespace {

// The shipped file, its line `line` (from 1) made `edit(line)`.
std::string shippedWith(const std::string& file, int line, const std::function<std::string(std::string)>& edit) {
    std::ifstream in(testing_support::shippedData() / file, std::ios::binary);
    std::string text, out;
    for (int n = 1; std::getline(in, text); ++n) out += (n == line ? edit(text) : text) + "\n";
    return out;
}

// The file read as a new game reads it: true when it reads whole.
bool readWhole(game::Game& game, const std::string& file) {
    if (file == "wwf1.qx1") return shell::readData(game, file, roster::Wrestler::kinds, true).has_value();
    if (file == "wwfmanagers.qx1") return shell::readData(game, file, shell::kManagerColumns, false).has_value();
    // The shipped new-game data begins with the second promotion's block.
    return shell::readStartValues(game, shell::filesOf(shell::Promotion::second)).has_value();
}

// The line without its last `n` fields.
std::string lastFieldsCut(std::string line, int n) {
    while (n-- > 0) line.erase(line.rfind(','));
    return line;
}

std::string replaced(std::string line, const std::string& from, const std::string& to) {
    return line.replace(line.find(from), from.size(), to);
}

constexpr const char* kBlankLine =
    " is blank, and a blank line is read as an empty field, which moves every field after it one column on.";

}  // namespace

TEST(NewGameSlips, EachIsToldForWhatItIs) {
    struct Case {
        const char* slip;
        const char* file;
        int line;
        std::function<std::string(std::string)> edit;
        std::string message;
    } cases[] = {
        {"a blank line between two records", "wwf1.qx1", 11, [](std::string l) { return "\n" + l; },
         std::string("line 11") + kBlankLine},
        {"a line of only blanks", "wwf1.qx1", 11, [](std::string l) { return " \t \n" + l; },
         std::string("line 11") + kBlankLine},
        {"a blank line inside a record", "wwf1.qx1", 6,
         [](std::string l) { return replaced(l, ",3,Face,", "\n\n3,Face,"); }, std::string("line 7") + kBlankLine},
        {"one field missing", "wwf1.qx1", 6, [](std::string l) { return lastFieldsCut(l, 1); },
         "record 6 (line 6) holds 18 of its 19 fields."},
        {"two fields missing", "wwf1.qx1", 6, [](std::string l) { return lastFieldsCut(l, 2); },
         "record 6 (line 6) holds 17 of its 19 fields."},
        {"a field missing inside the line", "wwf1.qx1", 6,
         [](std::string l) { return replaced(l, ",3,Face,", ",Face,"); },
         "record 6 (line 6) holds 18 of its 19 fields."},
        // A field too many whose record still fits moves the next record: it
        // is told at its own record, at the file's end as well, with the hint
        // where a text on its line is unquoted.
        {"one field too many", "wwf1.qx1", 6, [](std::string l) { return l + ",99"; },
         "record 6 (line 6) holds 20 of its 19 fields. A comma inside a text needs the text in double quotes."},
        {"one field too many on the last line", "wwf1.qx1", 35, [](std::string l) { return l + ",99"; },
         "record 35 (line 35) holds 20 of its 19 fields. A comma inside a text needs the text in double quotes."},
        {"one field too many, every text quoted", "wwfmanagers.qx1", 3,
         [](std::string) { return "\"Barnaby Crook\",m,f"; }, "record 3 (line 3) holds 3 of its 2 fields."},
        {"one field too many, the text unquoted", "wwfmanagers.qx1", 3, [](std::string l) { return l + ",f"; },
         "record 3 (line 3) holds 3 of its 2 fields. A comma inside a text needs the text in double quotes."},
        // A split text leaves both its halves unquoted.
        {"one field too many, the field after the text quoted", "wwfmanagers.qx1", 3,
         [](std::string) { return "Barnaby Crook,\"m\",f"; }, "record 3 (line 3) holds 3 of its 2 fields."},
        // Two whole records on a line are read as two; the second's own slip
        // is told there.
        {"two records on one line", "wwf1.qx1", 6,
         [](std::string l) { return l + "," + replaced(l, ",85,", ",\"8S\","); },
         "record 7, which begins \"Dash Ravensworth\", holds \"8S\" in column pop, which takes a whole number."},
        {"one comma", "wwf1.qx1", 3,
         [](std::string l) { return replaced(replaced(l, ",\"Leader", ",Leader"), "life.\",", "life.,"); },
         "record 3, which begins \"Grayson Volk\", holds \"who believes the title belongs to him by right of strength. "
         "Raw strength is his game: slams\" in column roles, which takes a whole number. A comma inside a text needs "
         "the text in double quotes."},
        {"a quote left open", "wwf1.qx1", 6, [](std::string l) { return replaced(l, "heart.\",", "heart.,"); },
         "record 6, which begins \"Dash Ravensworth\", holds a text whose quotes are not closed. A text in double "
         "quotes ends on its own line at its closing quote, and only a comma or the line's end may follow it. The "
         "file reads:\n\"Fearless off the top rope, he takes risks that make the crowd gasp. An honest competitor "
         "with a big heart.,3,Face,August 2001,Ravensworth Dive,no,0,91,no,no,a steel chair,p,High Flyer,14"},
        // No slip of the lines: a letter where a number belongs is told alone.
        {"a letter in a number", "wwf1.qx1", 6, [](std::string l) { return replaced(l, ",85,", ",8S,"); },
         "record 6, which begins \"Dash Ravensworth\", holds \"8S\" in column pop, which takes a whole number."},
        // The new-game data: a blank line between a label and its value, which
        // the value's text took, moves the labels after it.
        {"a blank line before a shifted run", "newgamedata.qx1", 5,
         [](std::string l) { return replaced(l, ",", "\n\n"); },
         std::string("value 6 holds \"Windvale Top Belt Value\", which takes a whole number or nothing. Line 6") +
             kBlankLine},
        // A label left out, and no line holds more than a label and its value.
        {"a label left out", "newgamedata.qx1", 6,
         [](std::string l) { return replaced(l, "\"Windvale Top Belt Value\",", ""); },
         "value 6 holds \"Windvale Belt 1 Holder\", which takes a whole number or nothing. The fields are out of place "
         "from the label of value 6 on, where the file holds \"35\": a label or a value was left out or added before "
         "it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slip);
        testing_support::TestGame t;
        t.folder.write(c.file, shippedWith(c.file, c.line, c.edit));
        t.dialogs.expectMessage("The file \"" + std::string(c.file) + "\" is damaged: " + c.message);
        bool read = true;
        ASSERT_TRUE(t.run([&] { read = readWhole(t.game, c.file); }));
        EXPECT_FALSE(read);
        EXPECT_EQ(t.dialogs.remaining(), 0u);
    }
    // Unspoilt, each reads whole.
    for (const char* file : {"wwf1.qx1", "wwfmanagers.qx1", "newgamedata.qx1"}) {
        testing_support::TestGame t;
        t.folder.write(file, shippedWith(file, 0, {}));
        EXPECT_TRUE(readWhole(t.game, file)) << file;
    }
}
