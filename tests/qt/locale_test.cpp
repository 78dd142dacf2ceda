// The game reads and shows the same under any desktop locale: stored numbers
// keep their decimal point, names match in any letter case, and the hints and
// system errors of a box read as under C, also once Qt has taken the process
// locale from the environment.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/locale.h"
#include "qt_support.h"
#include "saves/index_file.h"
#include "state/kinds.h"
#include "state/value.h"
#include "support/harness.h"

namespace {

// ./test.sh makes the locales (scripts/setup.sh) and says so here: there a
// missing locale fails the test, elsewhere it skips it.
bool localesRequired() { return std::getenv("BRAWLHAVEN_TEST_LOCALES") != nullptr; }

// The process switched to a locale, and back when done.
class Locale {
public:
    // The whole locale from the environment, as the window takes it when it
    // starts, with what the game keeps of its own put back after it.
    static Locale fromEnvironment(const char* name) {
        Locale l;
        if (const char* was = std::getenv("LC_ALL")) l.previousEnv_ = was;
        ::setenv("LC_ALL", name, 1);
        l.found_ = std::setlocale(LC_ALL, "") != nullptr;
        platform::keepGameLocale();
        return l;
    }
    Locale(Locale&& other) noexcept
        : previous_(std::move(other.previous_)),
          previousEnv_(std::move(other.previousEnv_)), found_(other.found_), restore_(other.restore_) {
        other.restore_ = false;
    }
    ~Locale() {
        if (!restore_) return;
        if (previousEnv_)
            ::setenv("LC_ALL", previousEnv_->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
        std::setlocale(LC_ALL, previous_.c_str());
    }
    bool found() const { return found_; }

private:
    Locale() {
        if (const char* was = std::setlocale(LC_ALL, nullptr)) previous_ = was;
    }
    std::string previous_ = "C";
    std::optional<std::string> previousEnv_;
    bool found_ = false;
    bool restore_ = true;
};

// False, and the test skipped or failed, when the locale is not installed.
bool installed(const Locale& l, const char* name) {
    if (l.found()) return true;
    if (localesRequired())
        ADD_FAILURE() << "the locale " << name << " is not installed; scripts/setup.sh makes it";
    return false;
}

constexpr const char* kDesktops[] = {"de_DE.UTF-8", "tr_TR.UTF-8"};

// Everything the game matches without letter case or words by the locale,
// as a list of texts to compare between locales.
std::vector<std::string> caseAndHints(const platform::Files& files) {
    using state::Kind;
    auto found = [&](const char* name) { return files.findIgnoringCase(name).value_or("(none)"); };
    auto flag = [](bool b) { return std::string(b ? "yes" : "no"); };
    auto refused = [&](const char* name) {
        const auto why = saves::refusal(files, name);
        return why ? why->text() : "(taken)";
    };
    auto holds = [](const char* text, Kind kind) {
        return state::holds(state::Field{text, text}, kind, " in column style", true);
    };
    return {
        found("WWFINFO.TXT"),
        found("Windvale_Logo.PNG"),
        found("wwfinfo.txt "),
        refused("WINDVALE_LOGO.PNG"),
        refused("INFO"),
        flag(saves::isIndexFile("MINE.SAV")),
        flag(state::misspelt(Kind::weekday, "FRIDAY")),
        flag(state::misspelt(Kind::month, "APRIL")),
        flag(state::misspelt(Kind::yesNo, "YES")),
        flag(state::misspelt(Kind::alignment, "FACE")),
        flag(state::misspelt(Kind::sex, "FEMALE")),
        holds("APRIL 2001", Kind::contract),
        holds("FRIDAY", Kind::weekday),
        holds("Iron Pack", Kind::contract),
        std::error_code(ENOTEMPTY, std::generic_category()).message(),
    };
}

}  // namespace

TEST(Locale, NumbersIgnoreACommaDecimalLocale) {
    ensureApplication();
    struct Case {
        const char* in;
        double value;
        std::string out;
    } cases[] = {
        {"0.94", 0.94, "0.94"},     {"-2.5", -2.5, "-2.5"},
        {".5 of it", 0.5, "0.5"},   {"61.6666666666667", 61.6666666666667, "61.6666666666667"},
        {"0,94", 0, "0"},           {"1.5e3", 1500, "1500"},
        {"1e300", 1e300, "1" + std::string(300, '0')}, {"1e-5", 1e-5, "0.00001"},
    };
    // The desktop's locale as the window leaves it, its decimal mark with it:
    // the conversions never read it.
    int ran = 0;
    for (const char* name : kDesktops) {
        const Locale comma = Locale::fromEnvironment(name);
        if (!installed(comma, name)) continue;
        ++ran;
        ASSERT_EQ(*std::localeconv()->decimal_point, ',') << name;
        for (const auto& c : cases) {
            EXPECT_DOUBLE_EQ(state::val(c.in), c.value) << c.in << " under " << name;
            EXPECT_EQ(state::text(state::val(c.in)), c.out) << c.in << " under " << name;
        }
        EXPECT_EQ(state::text(185.0 / 3), "61.6666666666667");
        EXPECT_TRUE(state::isPlainNumber("0.94"));
    }
    if (!ran) GTEST_SKIP() << "no desktop locale is installed";
}

// A Turkish desktop folds "I" to a dotless i; no lookup or hint may follow it.
TEST(Locale, LetterCaseAndHintsReadAsUnderC) {
    ensureApplication();
    testing_support::TempFolder folder;
    folder.write("wwfinfo.txt", "");
    folder.write("windvale_logo.png", "");
    const platform::Files files(folder.path());

    std::vector<std::string> underC;
    {
        const Locale c = Locale::fromEnvironment("C");
        ASSERT_TRUE(c.found());
        underC = caseAndHints(files);
    }
    const std::vector<std::string> expected = {
        "wwfinfo.txt",
        "windvale_logo.png",
        "(none)",
        "it is the name of one of the game's own files",
        "(taken)",
        "yes",
        "yes",
        "yes",
        "yes",
        "yes",
        "yes",
        "holds \"APRIL 2001\" in column style, which takes a month's full name with its capital and a year, e.g. "
        "December 2002.",
        "holds \"FRIDAY\" in column style, which takes a weekday's full name with its capital, e.g. Sunday.",
        "holds \"Iron Pack\" in column style, which takes a month's full name with its capital and a year, e.g. "
        "December 2002. A comma inside a text needs the text in double quotes.",
        "Directory not empty",
    };
    EXPECT_EQ(underC, expected);
    int ran = 0;
    for (const char* name : kDesktops) {
        const Locale desktop = Locale::fromEnvironment(name);
        if (!installed(desktop, name)) continue;
        ++ran;
        EXPECT_EQ(caseAndHints(files), underC) << "under " << name;
    }
    if (!ran) GTEST_SKIP() << "no desktop locale is installed";
}
