// Stored numbers read and write the same under any desktop locale, also once
// Qt has taken the process locale from the environment.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "qt_support.h"
#include "state/value.h"

namespace {

// Switches LC_NUMERIC to the first comma-decimal locale the machine has, and
// back when done.
struct CommaLocale {
    std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* name = nullptr;
    CommaLocale() {
        for (const char* candidate : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"})
            if (std::setlocale(LC_NUMERIC, candidate) && *std::localeconv()->decimal_point == ',') {
                name = candidate;
                return;
            }
        std::setlocale(LC_NUMERIC, previous.c_str());
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, previous.c_str()); }
};

}  // namespace

TEST(Locale, NumbersIgnoreACommaDecimalLocale) {
    ensureApplication();
    CommaLocale comma;
    if (!comma.name) GTEST_SKIP() << "no comma-decimal locale is installed (de_DE.UTF-8 or fr_FR.UTF-8)";

    struct Case {
        const char* in;
        double value;
        const char* out;
    } cases[] = {
        {"0.94", 0.94, "0.94"},     {"-2.5", -2.5, "-2.5"},
        {".5 of it", 0.5, "0.5"},   {"61.6666666666667", 61.6666666666667, "61.6666666666667"},
        {"0,94", 0, "0"},           {"1.5e3", 1500, "1500"},
        {"1e300", 1e300, "1E+300"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(state::val(c.in), c.value) << c.in << " under " << comma.name;
        EXPECT_EQ(state::text(state::val(c.in)), c.out) << c.in << " under " << comma.name;
    }
    EXPECT_EQ(state::text(185.0 / 3), "61.6666666666667");
    EXPECT_TRUE(state::isPlainNumber("0.94"));
}
