// The developers' page (docs/developers.md) names the code's own screens,
// stores and files in its tables; each must stand in the source, so that a
// rename or a removal fails here until the page follows. The README links to
// the page where a maintainer looks first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "support/file_text.h"
#include "support/harness.h"

namespace fs = std::filesystem;
using testing_support::fileText;
using testing_support::sourceDir;

namespace {

bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The names of a text: runs of letters, digits and "_" not starting with a digit.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isWordChar(text[end])) ++end;
        if (text[i] < '0' || text[i] > '9') out.push_back(text.substr(i, end - i));
        i = end;
    }
    return out;
}

// A source without its comments, so that a name left only in a comment does
// not count; strings stay, so that a window's name ("Form15") does. An
// apostrophe after a letter or digit separates digits (1'000).
std::string withoutComments(const std::string& text) {
    std::string out;
    char quote = 0;  // inside a string or a character literal
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            out += c;
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == quote)
                quote = 0;
        } else if (text.compare(i, 2, "//") == 0) {
            i = std::min(text.find('\n', i), text.size()) - 1;  // the line break stays
        } else if (text.compare(i, 2, "/*") == 0) {
            i = std::min(text.find("*/", i + 2), text.size() - 2) + 1;
            out += ' ';
        } else {
            if (c == '"' || (c == '\'' && !(i > 0 && isWordChar(text[i - 1])))) quote = c;
            out += c;
        }
    }
    return out;
}

// Every name of the game's sources, in code and strings.
const std::unordered_set<std::string>& sourceWords() {
    static const std::unordered_set<std::string> all = [] {
        std::unordered_set<std::string> found;
        for (auto& e : fs::recursive_directory_iterator(sourceDir() / "src")) {
            const auto ext = e.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            for (std::string& w : words(withoutComments(fileText(e.path())))) found.insert(std::move(w));
        }
        return found;
    }();
    return all;
}

// The code spans (`...`) of a page's table rows; prose is left alone.
std::vector<std::string> tableSpans(const std::string& page) {
    std::vector<std::string> out;
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("|")) continue;
        for (std::size_t open = line.find('`'); open != std::string::npos; open = line.find('`', open)) {
            const std::size_t close = line.find('`', open + 1);
            if (close == std::string::npos) break;
            out.push_back(line.substr(open + 1, close - open - 1));
            open = close + 1;
        }
    }
    return out;
}

// What the source lacks of the spans: a span holding "/" names a file or
// folder of the source folder or of src/; of any other, each name (a run of
// letters, digits and "_" not starting with a digit) must stand as a whole
// word in src/.
std::set<std::string> missing(const std::vector<std::string>& spans) {
    std::set<std::string> out;
    for (const std::string& span : spans) {
        if (span.find('/') != std::string::npos) {
            if (!fs::exists(sourceDir() / span) && !fs::exists(sourceDir() / "src" / span)) out.insert(span);
            continue;
        }
        for (const std::string& name : words(span))
            if (!sourceWords().contains(name)) out.insert(name);
    }
    return out;
}

}  // namespace

TEST(Glossary, FindsWhatTheSourceLacks) {
    // A misspelt name, a name cut short (a word of the source begins with
    // it), a dotted path with one part wrong and a file that is not there are
    // found; a name in prose is not checked.
    const std::string page =
        "Prose with `notInTheCode` is not checked.\n"
        "\n"
        "| Name | Where |\n"
        "|---|---|\n"
        "| `numtochoose`, `numtochoos` | `night` |\n"
        "| `sixmanta` | `game.show.sixmantag` and `game.show.sixmantagg` |\n"
        "| `\"Label16\"`, `9·k` | `booking/lineup.cpp`, `src/booking/`, `booking/lineups.cpp` |\n";
    const std::vector<std::string> spans = tableSpans(page);
    EXPECT_EQ(spans, (std::vector<std::string>{"numtochoose", "numtochoos", "night", "sixmanta",
                                               "game.show.sixmantag", "game.show.sixmantagg", "\"Label16\"", "9·k",
                                               "booking/lineup.cpp", "src/booking/", "booking/lineups.cpp"}));
    EXPECT_EQ(missing(spans), (std::set<std::string>{"booking/lineups.cpp", "numtochoos", "sixmanta", "sixmantagg"}));

    // A name only in a comment is not the source's; one in a string is.
    EXPECT_EQ(words(withoutComments("int kept; // notKept \"x\"\n"
                                    "/* gone 'a' */ f('\"', \"in // a \\\" string\", 1'000); /* cut")),
              (std::vector<std::string>{"int", "kept", "f", "in", "a", "string"}));
}

TEST(Glossary, EveryNameOfTheDevelopersPageIsInTheSource) {
    const std::vector<std::string> spans = tableSpans(fileText(sourceDir() / "docs" / "developers.md"));
    EXPECT_GT(spans.size(), 150u) << "the page's tables were not found";
    EXPECT_EQ(missing(spans), std::set<std::string>{});
}

TEST(Glossary, TheReadmeLinksToThePageWhereTestingIsTold) {
    const std::string readme = fileText(sourceDir() / "README.md");
    const std::size_t start = readme.find("\n## Playing and testing\n");
    ASSERT_NE(start, std::string::npos);
    const std::string section = readme.substr(start, readme.find("\n## ", start + 1) - start);
    EXPECT_NE(section.find("](docs/developers.md)"), std::string::npos)
        << "the README's \"Playing and testing\" does not link to docs/developers.md";
    EXPECT_TRUE(fs::exists(sourceDir() / "docs" / "developers.md"));
}
