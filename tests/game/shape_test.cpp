// Checks that keep the code's shape: layers stay apart, randomness has one
// source, every screen's controls are named once and lie inside the layout.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "matches/engine/lines.h"
#include "support/file_text.h"
#include "support/harness.h"

namespace fs = std::filesystem;
using testing_support::fileText;
using testing_support::sourceDir;

namespace {

// Files of the scanned folders, outside the allowed paths, where the pattern
// matches at least `distinct` different texts.
std::vector<std::string> offenders(const std::regex& pattern, const std::vector<std::string>& allowedDirs,
                                   std::size_t distinct = 1,
                                   const std::vector<std::string>& scanned = {"src", "app", "tests", "bench"}) {
    std::vector<std::string> out;
    for (const std::string& top : scanned) {
        fs::path root = sourceDir() / top;
        if (!fs::exists(root)) continue;
        for (auto& e : fs::recursive_directory_iterator(root)) {
            auto ext = e.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::string rel = fs::relative(e.path(), sourceDir()).string();
            bool allowed = false;
            for (const auto& dir : allowedDirs) allowed = allowed || rel.rfind(dir, 0) == 0;
            if (allowed) continue;
            const std::string text = fileText(e.path());
            std::set<std::string> found;
            for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m) found.insert(m->str());
            if (found.size() >= distinct) out.push_back(rel);
        }
    }
    return out;
}


// Names of the free functions a header declares or defines outside its
// classes: a statement at namespace level with a parameter list and no "="
// before it.
std::vector<std::string> freeFunctions(const std::string& header) {
    // Comments and preprocessor lines out.
    std::string code = std::regex_replace(header, std::regex(R"(//[^\n]*|/\*[\s\S]*?\*/|#[^\n]*)"), " ");
    std::vector<std::string> found;
    const std::regex function(R"(^[^=(]*?(\w+)\s*\()");
    auto skipBlock = [&code](std::size_t open) {
        int depth = 0;
        for (std::size_t i = open; i < code.size(); ++i) {
            if (code[i] == '{') ++depth;
            if (code[i] == '}' && --depth == 0) return i;
        }
        return code.size();
    };
    std::string statement;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c != '{' && c != ';' && c != '}') {
            statement += c;
            continue;
        }
        std::smatch m;
        const bool isFunction = std::regex_search(statement, m, function) && m[1] != "operator";
        if (c == '{' && std::regex_search(statement, std::regex(R"(^\s*namespace\b)"))) {
            // A namespace: its body is namespace level too.
        } else if (c == '{') {
            if (isFunction && !std::regex_search(statement, std::regex(R"(\b(class|struct|union|enum)\b)")))
                found.push_back(m[1]);
            i = skipBlock(i);
            continue;  // a type's declaration goes on to its ";"
        } else if (c == ';' && isFunction) {
            found.push_back(m[1]);
        }
        statement.clear();
    }
    return found;
}

// A source's code without its comments and with every literal emptied, so
// that no text inside a line is read as code; and, apart, the texts of its
// string literals, those that only blanks part joined into one, as the
// compiler joins them. A character literal opens no string ('"'); an
// apostrophe after a letter or digit separates digits (1'000); a raw string
// runs to its closing delimiter, quotes and all.
struct Source {
    std::string code;
    std::vector<std::string> strings;
};
Source split(const std::string& text) {
    Source out;
    std::size_t afterString = std::string::npos;  // where the code after the last string begins
    auto addString = [&](std::string literal) {
        const bool joined = afterString != std::string::npos &&
                            out.code.find_first_not_of(" \t\r\n", afterString) == std::string::npos;
        if (joined)
            out.strings.back() += literal;
        else
            out.strings.push_back(std::move(literal));
        out.code += "\"\"";
        afterString = out.code.size();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = std::string_view(text).substr(i);
        const bool afterWord = i > 0 && std::isalnum(static_cast<unsigned char>(text[i - 1]));
        const bool charLiteral = text[i] == '\'' && !afterWord;
        if (rest.starts_with("//")) {
            const std::size_t lineEnd = text.find('\n', i);
            if (lineEnd == std::string::npos) break;
            i = lineEnd - 1;  // the line break stays
        } else if (rest.starts_with("/*")) {
            const std::size_t close = text.find("*/", i + 2);
            if (close == std::string::npos) break;
            i = close + 1;
        } else if (rest.starts_with("R\"") && !afterWord) {
            const std::size_t open = text.find('(', i);
            if (open == std::string::npos) break;
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = text.find(close, open);
            if (end == std::string::npos) break;
            addString(text.substr(open + 1, end - open - 1));
            i = end + close.size() - 1;
        } else if (text[i] == '"' || charLiteral) {
            const char quote = text[i];
            std::string literal;
            while (++i < text.size() && text[i] != quote) {
                if (text[i] == '\\' && i + 1 < text.size()) literal += text[i++];
                literal += text[i];
            }
            if (quote == '"')
                addString(std::move(literal));
            else
                out.code += "''";
        } else {
            out.code += text[i];
        }
    }
    return out;
}

std::string codeOnly(const std::string& text) { return split(text).code; }

// The string literals of a source that hold a placeholder of the shape the
// lines use: a letter, then letters, digits, blanks and apostrophes, in angle
// brackets ("<W's finisher>", "<settings item 3>").
std::vector<std::string> placeholderStrings(const std::string& source) {
    static const std::regex placeholder(R"(<[A-Za-z][\w' ]*>)");
    std::vector<std::string> out;
    for (const std::string& literal : split(source).strings)
        if (std::regex_search(literal, placeholder)) out.push_back(literal);
    return out;
}

// The statements of a line header's code at namespace level, blanks run
// together: each declaration with its braces' contents, a function
// definition ending with its body.
std::vector<std::string> namespaceStatements(const std::string& code) {
    std::vector<std::string> out;
    std::string statement;
    auto finish = [&] {
        statement = std::regex_replace(statement, std::regex(R"(\s+)"), " ");
        statement = std::regex_replace(statement, std::regex(R"(^ | $)"), "");
        if (!statement.empty()) out.push_back(statement);
        statement.clear();
    };
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '{' && std::regex_match(statement, std::regex(R"(\s*namespace\s+[\w:]+\s*)"))) {
            statement.clear();  // its body is namespace level too
        } else if (c == '{') {
            const bool functionBody = std::regex_search(statement, std::regex(R"(\)\s*(const\s*)?$)"));
            int depth = 0;
            for (; i < code.size(); ++i) {
                statement += code[i];
                if (code[i] == '{') ++depth;
                if (code[i] == '}' && --depth == 0) break;
            }
            if (functionBody) finish();
        } else if (c == ';' || c == '}') {
            finish();
        } else {
            statement += c;
        }
    }
    finish();
    return out;
}

// What a *_lines.h declares at namespace level that escapes the sweep: the
// `inline constexpr` lines and tables of lines, by their names in full, that
// are neither listed in the registry (by their names as written inside
// namespace matches) nor named inside a table of the header that is, and so
// swept with it; and, quoted, every declaration that is none of those, nor a
// table of other values, a type, a function or a name taken from another
// header's namespace.
std::vector<std::string> unregisteredLineTables(const std::string& header, const std::set<std::string>& registry) {
    const std::string code = std::regex_replace(codeOnly(header), std::regex(R"((^|\n)\s*#[^\n]*)"), "\n");
    const std::regex namespaceOpening(R"(\bnamespace\s+([\w:]+)\s*\{)");
    std::sregex_iterator ns(code.begin(), code.end(), namespaceOpening), end;
    if (ns == end || std::next(ns) != end) return {"(a header of more or less than one namespace)"};
    const std::string prefix = ns->str(1) + "::";
    // One name declared: a line is a string or a name, a table one brace.
    const std::regex variable(R"(inline constexpr (.+?) (\w+) ?(\[\w*\])? ?= ?(\{[^=]*\}|"" ?("" ?)*|[\w:]+))");
    const std::regex ofLines(R"(std::string_view|std::array<std::string_view, \w+>)");
    // The other forms, none holding a line: a name of another namespace, a
    // type, a function choosing among tables.
    const std::regex other(R"(using [\w:]+::\w+|using \w+ = [^{};]+|(struct|enum class) \w+ \{[^"]*\}|)"
                           R"([^={};]*\w ?\([^={};]*\) ?(const )?\{.*\})");
    std::map<std::string, std::string> initializers;
    std::vector<std::string> unclassified;
    for (const std::string& statement : namespaceStatements(code)) {
        std::smatch m;
        const bool declared = std::regex_match(statement, m, variable);
        // A table of other values (numbers, the scenes of a story) holds no string.
        if (declared && std::regex_match(m.str(1), ofLines))
            initializers[m.str(2)] = m.str(4);
        else if (declared ? m.str(4).find("\"\"") != std::string::npos : !std::regex_match(statement, other))
            unclassified.push_back("(a declaration of no known form: " + statement + ")");
    }
    std::set<std::string> covered;
    for (const auto& [name, initializer] : initializers) {
        const std::string full = prefix + name;
        if (registry.count(full) || (full.starts_with("matches::") && registry.count(full.substr(9))))
            covered.insert(name);
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, initializer] : initializers) {
            if (covered.count(name)) continue;
            const std::regex named("\\b" + name + "\\b");
            for (const std::string& swept : covered) {
                if (!std::regex_search(initializers.at(swept), named)) continue;
                covered.insert(name);
                grew = true;
                break;
            }
        }
    }
    std::vector<std::string> out;
    for (const auto& [name, initializer] : initializers)
        if (!covered.count(name)) out.push_back(prefix + name);
    out.insert(out.end(), unclassified.begin(), unclassified.end());
    return out;
}

std::set<std::string> registeredNames() {
    std::set<std::string> names;
    for (const matches::LineTable& table : matches::allLineTables()) names.insert(std::string(table.name));
    return names;
}
}  // namespace

TEST(Shape, OnlyTheFrontEndIncludesQt) {
    std::regex qt(R"(#\s*include\s*[<"]Q[A-Za-z]*[>"/])");
    EXPECT_EQ(offenders(qt, {"src/qt/", "app/", "tests/qt/"}), std::vector<std::string>{});
}

TEST(Shape, RandomnessComesOnlyFromTheDice) {
    std::regex random(R"(\brand\s*\(|std::random_device|std::mt19937|QRandomGenerator)");
    EXPECT_EQ(offenders(random, {"src/platform/", "tests/game/shape_test.cpp"}), std::vector<std::string>{});
}

// Values, the platform and the controls sit below the game: they include
// only each other.
TEST(Shape, TheFoundationIncludesNothingOfTheGame) {
    std::regex gameInclude(R"(#\s*include\s*"(?!(state|platform|ui)/)[^"]*")");
    EXPECT_EQ(offenders(gameInclude, {}, 1, {"src/state", "src/platform", "src/ui"}), std::vector<std::string>{});
}

// The shell runs the day and the screens of the office, so it calls on the
// roster; the roster's rules never call back into the shell.
TEST(Shape, TheRosterIncludesNothingOfTheShell) {
    std::regex shellInclude(R"(#\s*include\s*"shell/)");
    EXPECT_EQ(offenders(shellInclude, {}, 1, {"src/roster"}), std::vector<std::string>{});
}

// Text and numbers convert in one file, the same under every locale: the
// library's converters are named nowhere else in the game. (A number written
// to a stream with << is not caught here.)
TEST(Shape, NumbersConvertOnlyInTheValueFile) {
    std::regex conversion(
        R"(\bsto(i|l|ll|ul|ull|f|d|ld)\s*\(|\bstrto\w*\s*\(|\bato(i|l|ll|f)\s*\(|\b(from|to)_chars\b|)"
        R"(\bs?n?printf\s*\(|\bs?scanf\s*\(|\bto_string\s*\(|\bi?stringstream\b|\bsetprecision\b|)"
        R"(QString::number|\.to(Int|Double|Float|Long)\s*\()");
    EXPECT_EQ(offenders(conversion, {"src/state/value.cpp"}, 1, {"src", "app"}), std::vector<std::string>{});
}

// The disk is reached through the files layer alone, and there only by the
// calls that report a failure in an error code: a call that throws would
// reach the player as "Something went wrong" in place of a box saying why.
TEST(Shape, TheDiskIsReachedOnlyThroughTheFilesLayer) {
    const std::vector<std::string> layer = {"src/platform/files.cpp", "src/platform/play_folder.cpp"};
    std::regex anyCall(
        R"(\b(std::filesystem|fs)::(?!path\b|file_type\b|perms\b|directory_options\b|copy_options\b)\w+)");
    EXPECT_EQ(offenders(anyCall, layer, 1, {"src", "app"}), std::vector<std::string>{});

    std::regex call(R"(\b(fs|std::filesystem)::(?!path\b|file_type\b)(\w+)( \w+)?\(([^()]|\([^()]*\))*\))");
    std::regex errorCode(R"(\b(ec|ignored|walk)\)+$)");
    for (const std::string& file : layer) {
        const std::string text = fileText(sourceDir() / file);
        int calls = 0;
        for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m, ++calls)
            EXPECT_TRUE(std::regex_search(m->str(), errorCode)) << file << ": " << m->str();
        EXPECT_GT(calls, 5) << file;
    }
}

// Letter case and letters are told in ASCII by state/letters.h alone: the C
// library's classes follow the desktop's locale, and a Turkish one folds "I"
// to a dotless i.
TEST(Shape, LettersAreToldWithoutTheLocale) {
    std::regex classes(R"(<c?w?ctype(\.h)?>|\b(std::)?(to|tow)(lower|upper)\s*\(|)"
                       R"(\b(std::)?isw?(alpha|alnum|upper|lower|space|digit|xdigit|punct|print|graph|cntrl|blank)\s*\()");
    EXPECT_EQ(offenders(classes, {}, 1, {"src", "app"}), std::vector<std::string>{});
}

TEST(Shape, EveryScreenNamesItsControlsOnceInsideTheLayout) {
    testing_support::TestGame t;
    std::set<std::string> screenNames;
    const std::regex lowerDefault("label[0-9]+");
    for (ui::Screen* s : t.game.desktop.screens()) {
        EXPECT_TRUE(screenNames.insert(s->name()).second) << "two screens named " << s->name();
        // The window system does not tell "label1" from "Label1".
        std::set<std::string> names;
        for (ui::Control* c : s->controls()) {
            std::string folded = c->name();
            for (char& ch : folded) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            EXPECT_TRUE(names.insert(folded).second) << s->name() << " has two controls named " << c->name();
            EXPECT_FALSE(std::regex_match(c->name(), lowerDefault))
                << s->name() << "." << c->name() << ": a default name is written Label1";
            const ui::Rect& r = c->rect;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= ui::kLayoutWidth && r.y + r.h <= ui::kLayoutHeight)
                << s->name() << "." << c->name() << " lies outside the layout";
        }
    }
}

// The palette and the font sizes are spelled in one place; screens name them.
TEST(Shape, ColoursAndFontSizesComeFromTheStyle) {
    std::regex colour(R"(\brgb\s*\(|Colour\s+\w+\s*=\s*0x[0-9A-Fa-f]+)");
    EXPECT_EQ(offenders(colour, {"src/ui/style.", "src/qt/", "tests/"}), std::vector<std::string>{});
    std::regex size(R"(font\.points\s*=\s*[0-9])");
    EXPECT_EQ(offenders(size, {"src/ui/style.", "tests/"}), std::vector<std::string>{});
}

// A numbered family of a screen or store is listed there alone: elsewhere a
// file may name one member, never several; it goes through the accessor.
TEST(Shape, NumberedFamiliesAreListedOnlyOnTheirScreen) {
    struct Family {
        const char* pattern;
        const char* owner;  // the screen's files, without the extension
    };
    const Family families[] = {
        {R"(\bbelt[1-6](Caption|Champions?)\b)", "src/titles/champions_screen."},
        {R"(\bquality[1-5]\b)", "src/business/tv_screen."},
        {R"(\blineup\.(matchtype|match)[1-7]\b)", "src/booking/lineup_screen."},
        {R"(\bresults\.(matchtype|match)[1-7]\b)", "src/shownight/results_screen."},
        {R"(\bbracket\.(qfinal|pop|ent)[1-8]\b)", "src/events/bracket_screen."},
        {R"(\b(booking|show|playback)\.(showPicture|ppvCaption)\b)", "src/shownight/show_pictures."},
        {R"(\b(night|n)\.(angle|match)[1-8]\b)", "src/booking/night_store."},
    };
    for (const Family& f : families)
        EXPECT_EQ(offenders(std::regex(f.pattern), {f.owner, "src/saves/", "tests/"}, 2), std::vector<std::string>{})
            << f.pattern;
    // No hand-made lists of controls by casts or member pointers.
    std::regex handLists(R"(static_cast<ui::Control\s*\*>|ui::\w+\s+[\w:]+::\*)");
    EXPECT_EQ(offenders(handLists, {"tests/"}), std::vector<std::string>{});
}

// A screen header declares its screen class and nothing else: the rules live
// in headers of their own, so that a rule's signature does not rebuild every
// file that includes game.h.
TEST(Shape, ScreenHeadersDeclareNoFreeFunction) {
    // The check finds a rule put back into a screen header, and nothing else there.
    std::string roster = fileText(sourceDir() / "src/roster/roster_screen.h");
    const std::string end = "}  // namespace roster";
    ASSERT_NE(roster.find(end), std::string::npos);
    roster.insert(roster.find(end),
                  "// Page 1.\nvoid showroster(game::Game& game);\ninline int rows() { return 10; }\n");
    EXPECT_EQ(freeFunctions(roster), (std::vector<std::string>{"showroster", "rows"}));

    int headers = 0;
    for (auto& e : fs::recursive_directory_iterator(sourceDir() / "src")) {
        const std::string name = e.path().filename().string();
        if (name.size() < 9 || name.substr(name.size() - 9) != "_screen.h") continue;
        ++headers;
        EXPECT_EQ(freeFunctions(fileText(e.path())), std::vector<std::string>{})
            << fs::relative(e.path(), sourceDir()).string();
    }
    EXPECT_GT(headers, 20);
}

// Every line table of a *_lines.h is in the registry, or named inside one
// that is: the sweep over allLineTables() checks every line the game says.
TEST(Shape, EveryLineTableIsRegistered) {
    // The check finds a table left out, and a line shared by a listed table
    // is swept with it; a table of other values, a type, a function and a
    // name of another namespace are no line tables.
    const std::string fixture = R"(
        #include <span>
        namespace events {
        using Lines = std::span<const std::string_view>;
        enum class When { always, late };
        struct Scene {
            int segment;
            Lines lines;
            When when = When::always;
        };
        using matches::kHeCovers;
        constexpr Lines firstHalf(Lines table) { return table.subspan(0, table.size() / 2); }
        inline constexpr std::string_view kShared = "<x> wins; { and } // not code";
        inline constexpr std::array<std::string_view, 2> kListed = {kShared, "<w>!"};
        inline constexpr std::string_view kLeftOut = "<w> is left out!";  // kListed
        /* kListed */ inline constexpr std::string_view kAlsoLeftOut[] = {"<q1>", "<q2>"};
        inline constexpr std::array<int, 2> kOrder = {1, 2};
        inline constexpr Scene kStory[] = {{1, kLeftOut}};
        }  // namespace events
    )";
    EXPECT_EQ(unregisteredLineTables(fixture, {"events::kListed"}),
              (std::vector<std::string>{"events::kAlsoLeftOut", "events::kLeftOut"}));
    EXPECT_EQ(unregisteredLineTables(fixture, {"events::kListed", "events::kLeftOut", "events::kAlsoLeftOut"}),
              std::vector<std::string>{});
    // A declaration of any other form could hold lines the sweep never sees:
    // it fails, quoted with its strings emptied.
    const std::pair<std::string, std::string> unknownForms[] = {
        {"constexpr std::string_view kNotInline = \"<w> wins!\";", "constexpr std::string_view kNotInline = \"\""},
        {"inline constexpr const char* kPointers[] = {\"<w>\", \"<x>\"};",
         "inline constexpr const char* kPointers[] = {\"\", \"\"}"},
        {"static constexpr std::array<std::string_view, 1> kStatic = {\"<w>\"};",
         "static constexpr std::array<std::string_view, 1> kStatic = {\"\"}"},
        {"inline constexpr std::string_view kFirst = \"<w>\", kSecond = \"<x>\";",
         "inline constexpr std::string_view kFirst = \"\", kSecond = \"\""},
        {"struct Caption {\n    std::string_view text = \"<w>\";\n};",
         "struct Caption { std::string_view text = \"\"; }"},
    };
    for (const auto& [declaration, quoted] : unknownForms)
        EXPECT_EQ(unregisteredLineTables("namespace events {\n" + declaration + "\n}", {}),
                  std::vector<std::string>{"(a declaration of no known form: " + quoted + ")"})
            << declaration;
    // A table of namespace matches is listed by its name inside it.
    EXPECT_EQ(unregisteredLineTables("namespace matches::tag { inline constexpr std::string_view kA = \"\"; }",
                                     {"tag::kA"}),
              std::vector<std::string>{});

    std::set<std::string> registry = registeredNames();
    // A real table taken out of the registry is missed; a line it shares with
    // a table still listed is not.
    const std::string midweek = fileText(sourceDir() / "src/angles/midweek_lines.h");
    ASSERT_EQ(registry.erase("angles::kInterview"), 1u);
    EXPECT_EQ(unregisteredLineTables(midweek, registry), std::vector<std::string>{"angles::kInterview"});
    registry.insert("angles::kInterview");

    int headers = 0;
    for (auto& e : fs::recursive_directory_iterator(sourceDir() / "src")) {
        const std::string name = e.path().filename().string();
        if (!name.ends_with("_lines.h")) continue;
        ++headers;
        EXPECT_EQ(unregisteredLineTables(fileText(e.path()), registry), std::vector<std::string>{})
            << fs::relative(e.path(), sourceDir()).string();
    }
    EXPECT_GT(headers, 30);
}

// A line outside the *_lines.h headers (a function returning it, a macro, a
// table in a .cpp) escapes the registry above, and so the sweep: no string
// literal elsewhere in src/ holds a placeholder, comments aside.
TEST(Shape, NoLineOutsideTheLineHeaders) {
    // The check finds a line in code of any form, wrapped or raw, and no "<"
    // or ">" alone, no placeholder in a comment, no code after a '"' or a 1'000.
    const std::string fixture = R"fixture(
        // Returns "<W> wins!"
        #define CHEER "<W> raises his arms!" /* not "<L>" */
        std::string beaten() { return "<L> is beaten" + std::string("!"); }
        int quotes(char c) { return c == '"' ? static_cast<int>(c) : 0; }
        const int k = 1'000; const char* kTaunts[] = {"Next: <W's finisher>!", "<settings item 3>"};
        size_t open = line.find_first_of("<>", i);
        fail("unknown placeholder <" + name + ">", line);
        const char* kWrapped = "He hits the <W's "
                               "finisher>!";
        const char* kRaw = R"(He says "<R> counts")"; const char* kAfter = "<O> stands";
    )fixture";
    EXPECT_EQ(
        placeholderStrings(fixture),
        (std::vector<std::string>{"<W> raises his arms!", "<L> is beaten", "Next: <W's finisher>!", "<settings item 3>",
                                  "He hits the <W's finisher>!", "He says \"<R> counts\"", "<O> stands"}));

    std::vector<std::string> found;
    for (auto& e : fs::recursive_directory_iterator(sourceDir() / "src")) {
        const auto ext = e.path().extension();
        if ((ext != ".cpp" && ext != ".h") || e.path().filename().string().ends_with("_lines.h")) continue;
        for (const std::string& literal : placeholderStrings(fileText(e.path())))
            found.push_back(fs::relative(e.path(), sourceDir()).string() + ": \"" + literal + "\"");
    }
    EXPECT_EQ(found, std::vector<std::string>{});
}
