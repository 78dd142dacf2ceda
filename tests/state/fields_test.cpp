#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "state/fields.h"
#include "state/lines.h"

using state::FieldError;
using Records = std::vector<state::Record>;

namespace {

// Every record of the content, read one at a time as the game's readers do.
Records readRecords(std::string_view content, int fields) {
    state::FieldReader reader(content);
    Records records;
    std::vector<state::Field> read;
    while (state::readRecord(reader, fields, records.size() + 1, read)) records.push_back(state::texts(std::move(read)));
    return records;
}

}  // namespace

TEST(FieldReader, ReadsTheDataFileSyntax) {
    struct Case {
        const char* name;
        const char* content;
        int fields;
        Records want;
    } cases[] = {
        {"quoted comma", "\"Smith, Jr.\",5\r\n", 2, {{"Smith, Jr.", "5"}}},
        {"leading blanks", "   a,   b  \r\n", 2, {{"a", "b"}}},
        {"numbers in plain decimal", "075,1500.0,-03,7.50\r\n", 4, {{"75", "1500", "-3", "7.5"}}},
        {"quoted number kept", "\"075\",x\r\n", 2, {{"075", "x"}}},
        {"empty fields", "a,,c\r\n", 3, {{"a", "", "c"}}},
        {"blanks after the closing quote", "\"a\"  ,\"b\" \t\n", 2, {{"a", "b"}}},
        {"an empty text in quotes", "\"\",b\n", 2, {{"", "b"}}},
        {"record over two lines", "a,b\r\nc,d\r\n", 4, {{"a", "b", "c", "d"}}},
        {"two records on one line", "a,b,c,d\n", 2, {{"a", "b"}, {"c", "d"}}},
        {"no newline at the end", "a,b\r\nc,d", 2, {{"a", "b"}, {"c", "d"}}},
        {"blank line inside is an empty field", "a\n\nc\n", 3, {{"a", "", "c"}}},
        {"trailing blank lines start no record", "a,b\r\n\r\n\r\n", 2, {{"a", "b"}}},
        {"lone CR line ends", "a,b\rc,d\r", 2, {{"a", "b"}, {"c", "d"}}},
        {"text that is not a number", "5 weeks,Big Man\n", 2, {{"5 weeks", "Big Man"}}},
        {"empty file", "", 2, {}},
        {"empty last field at the very end", "a,b\r\nc,", 2, {{"a", "b"}, {"c", ""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(readRecords(c.content, c.fields), c.want) << c.name;
}

TEST(FieldReader, ARecordCutShortIsAnError) {
    EXPECT_THROW(readRecords("a,b,c\r\nd,e", 3), FieldError);
    try {
        readRecords("a,b,c\r\nd,e\r\n", 3);
        FAIL();
    } catch (const FieldError& e) {
        EXPECT_NE(std::string(e.what()).find("record 2"), std::string::npos) << e.what();
    }
}

// A text's quotes close on its own line, with nothing but blanks before the
// comma or line end, and no text holds a double quote: else the record is
// refused, quoting the file from the text's start, with control characters
// written out.
TEST(FieldReader, QuotesThatDoNotCloseStopTheRecord) {
    const std::string notClosed =
        "holds a text whose quotes are not closed. A text in double quotes ends on its own line at its closing "
        "quote, and only a comma or the line's end may follow it. The file reads:\n";
    const std::string textAfter =
        "holds text after the closing quote of a text in double quotes. Only blanks may stand between that quote "
        "and the next comma or the line's end. The file reads:\n";
    const std::string quoteInside =
        "holds a double quote inside a text. A text cannot hold a double quote, not even a doubled one. The file "
        "reads:\n";
    struct Case {
        const char* name;
        const char* content;
        std::string message;
    } cases[] = {
        // The closing quote lost: the text would run on into the next record's
        // opening quote and take what follows for one field.
        {"a closing quote lost in a middle record", "a,\"one, two,3\nb,\"four\",5\nc,\"six\",7\n",
         "record 1, which begins \"a\", " + notClosed + "\"one, two,3"},
        {"a quote never closed", "a,\"one\tx", "record 1, which begins \"a\", " + notClosed + "\"one[tab]x"},
        {"text after the closing quote", "a,b,c\nd,\"e\" f,g\n",
         "record 2, which begins \"d\", " + textAfter + "\"e\" f"},
        {"a remark after a description", "a,\"worse.\" (needs work),2,\n",
         "record 1, which begins \"a\", " + textAfter + "\"worse.\" (needs work)"},
        {"a quote in the first field", "\"a,b,c\n", "record 1 " + notClosed + "\"a,b,c"},
        {"a doubled quote", "a,\"say \"\"hi\"\", then\",c\n",
         "record 1, which begins \"a\", " + quoteInside + "\"say \"\"hi\"\""},
        {"a quote inside an unquoted text", "a,say \"hi\",c\n",
         "record 1, which begins \"a\", " + quoteInside + "say \"hi\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            readRecords(c.content, 3);
            ADD_FAILURE() << "read without a word";
        } catch (const FieldError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// What a field holds as the file holds it, beside what is stored.
TEST(FieldReader, KeepsEachFieldAsTheFileHoldsIt) {
    state::FieldReader reader("  075 ,\" 0\",99999999999999999999,x\ty");
    auto field = [&](const char* text, const char* raw, bool quoted) {
        const state::Field f = reader.field();
        EXPECT_EQ(f.text, text);
        EXPECT_EQ(f.raw, raw);
        EXPECT_EQ(f.quoted, quoted);
    };
    field("75", "075", false);
    field(" 0", " 0", true);
    field("100000000000000000000", "99999999999999999999", false);
    field("x\ty", "x\ty", false);
    EXPECT_TRUE(reader.exhausted());
    EXPECT_EQ(state::shortened("a\tb\x01" "c"), "a[tab]b[control character 1]c");
}

// A box quotes a few lines' worth of the file at most, cut between two
// characters and marked, so that a long description cannot push it off the
// screen.
TEST(FieldReader, ABoxQuotesAFewLinesAtMost) {
    const std::string eAcute = "\xC3\xA9";  // two bytes
    const size_t most = state::kQuotedAtMost;
    const std::string cut = "\u2026";
    // Enough "[tab]"s (five bytes each) to fill what a box quotes; one more goes past it.
    std::string tabs;
    for (size_t i = 0; i < most / 5; ++i) tabs += "[tab]";
    const std::string a(most, 'a');
    struct Case {
        const char* name;
        std::string text;
        std::string quoted;
    } cases[] = {
        {"as long as it may be", a, a},
        {"one byte too long", a + "a", a + cut},
        {"far too long", std::string(3000, 'a'), a + cut},
        {"a character that ends at the limit", a.substr(2) + eAcute, a.substr(2) + eAcute},
        {"a character across the limit", a.substr(1) + eAcute + "bb", a.substr(1) + cut},
        {"control characters count as written", std::string(100, '\t'), tabs + cut},
        {"a written-out tab that ends at the limit", a.substr(5) + "\t", a.substr(5) + "[tab]"},
        {"a written-out tab across the limit", a.substr(2) + "\t", a.substr(2) + cut},
        {"a written-out character at the end, across the limit", a.substr(4) + "\x01", a.substr(4) + cut},
    };
    for (const auto& c : cases) EXPECT_EQ(state::shortened(c.text), c.quoted) << c.name;

    // A description of 3,000 characters whose closing quote is lost.
    try {
        readRecords("a,\"" + std::string(3000, 'x') + "\n", 2);
        ADD_FAILURE() << "read without a word";
    } catch (const FieldError& e) {
        const std::string told = e.what();
        EXPECT_LT(told.size(), 600u);
        EXPECT_TRUE(told.ends_with("xx\u2026")) << told;
    }
}

// The caller that stops at a record it refuses is told of it before the cut
// at the end: it reads one record at a time, numbered from 1, whole.
TEST(FieldReader, ACallerMayStopBeforeTheEnd) {
    auto upToSecond = [](std::string_view content) {
        state::FieldReader reader(content);
        std::vector<state::Record> read;
        std::vector<state::Field> r;
        while (state::readRecord(reader, 2, read.size() + 1, r)) {
            read.push_back(state::texts(std::move(r)));
            if (read.back()[0] == "d") break;
        }
        return read;
    };
    EXPECT_EQ(upToSecond("a,b\nd,e\nf,g\nh"), (std::vector<state::Record>{{"a", "b"}, {"d", "e"}}));
    EXPECT_THROW(upToSecond("a,b\nc,e\nh"), FieldError);
    state::FieldReader reader("a,b\nh");
    std::vector<state::Field> r;
    ASSERT_TRUE(state::readRecord(reader, 2, 1, r));
    try {
        state::readRecord(reader, 2, 2, r);
        ADD_FAILURE() << "a record cut short is read";
    } catch (const FieldError& e) {
        EXPECT_STREQ(e.what(), "record 2 ends after 1 of its 2 fields.");
    }
}

// Each blank line is an empty field; a damaged file of two million of them is
// read in one pass, not one pass per record (hours).
TEST(FieldReader, ManyBlankLinesAreReadInOnePass) {
    const std::string content = std::string(2'000'000, '\n') + "a,b,c,d,e,f,g,h\n";
    const auto records = readRecords(content, 8);
    ASSERT_EQ(records.size(), 250'001u);
    EXPECT_EQ(records.back(), (state::Record{"a", "b", "c", "d", "e", "f", "g", "h"}));
}

// A record that begins inside a line is judged from the record before it, as
// far back as that record's first line: a blank line there moved the fields
// after it on, up to this record.
TEST(LineSlip, ABlankLineInTheRecordBeforeIsFound) {
    // Records of three: "a", the blank line's empty field and "b"; then "c",
    // "d" and "e", after "b" on line 3.
    state::FieldReader records("a\n\nb,c,d,e\n");
    std::vector<state::Field> before, record;
    ASSERT_TRUE(state::readRecord(records, 3, 1, before));
    ASSERT_TRUE(state::readRecord(records, 3, 2, record));
    const auto slip = state::lineSlip(records, &before[0], record, 2, 2, 3);
    EXPECT_EQ(slip.kind, state::LineSlip::blankLine);
    EXPECT_EQ(slip.told, std::string("line 2") + state::kBlankLineMoves);
}

TEST(LineFiles, ReadAnyLineEndAndWriteCrLf) {
    using L = std::vector<std::string>;
    EXPECT_EQ(state::splitLines("a\r\nb\nc\rd"), (L{"a", "b", "c", "d"}));
    EXPECT_EQ(state::splitLines("a\r\n\r\nb\r\n"), (L{"a", "", "b"}));
    EXPECT_EQ(state::splitLines(""), L{});
    EXPECT_EQ(state::joinLines({"x", "", "y"}), "x\r\n\r\ny\r\n");
    EXPECT_EQ(state::splitLines(state::joinLines({"x", "", "y"})), (L{"x", "", "y"}));
}

// A quote as a file's last byte is read within the file: each file is held in
// a buffer of its own size, with no terminator after it, so that the
// sanitizers stop a read one byte past its end.
TEST(FieldReader, AQuoteAtTheFilesEndIsReadWithinIt) {
    struct Case {
        std::string_view content;
        std::vector<std::string> fields;  // read before the end or the error
        bool error;
    } cases[] = {
        {R"(""")", {}, true},
        {R"("")", {""}, false},
        {R"(a,"")", {"a", ""}, false},
        {R"("b")", {"b"}, false},
        {R"(a,"b")", {"a", "b"}, false},
        {R"(")", {}, true},
        {R"(a,")", {"a"}, true},
        {"\"\"\r\n\"\"", {"", ""}, false},
    };
    for (const auto& c : cases) {
        const auto bytes = std::make_unique<char[]>(c.content.size());
        std::copy(c.content.begin(), c.content.end(), bytes.get());
        state::FieldReader reader(std::string_view(bytes.get(), c.content.size()));
        std::vector<std::string> read;
        bool error = false;
        try {
            while (!reader.exhausted()) read.push_back(reader.field().text);
        } catch (const FieldError&) {
            error = true;
        }
        EXPECT_EQ(read, c.fields) << c.content;
        EXPECT_EQ(error, c.error) << c.content;
    }
}
