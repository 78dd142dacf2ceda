#include <gtest/gtest.h>

#include <array>

#include "business/audience.h"
#include "business_fixture.h"

namespace {

using business_test::BusinessGame;

struct Audience : ::testing::Test, BusinessGame {
    Audience() { potentials({"500", "400", "200", "10000", "8000", "15000"}); }

    using Six = std::array<std::string, 6>;
    void potentials(const Six& p) {
        auto& tv = game.tv;
        tv.show1aud = p[0];
        tv.show2aud = p[1];
        tv.ppvaud = p[2];
        tv.show1att = p[3];
        tv.show2att = p[4];
        tv.ppvatt = p[5];
    }
    Six potentials() const {
        const auto& tv = game.tv;
        return {tv.show1aud, tv.show2aud, tv.ppvaud, tv.show1att, tv.show2att, tv.ppvatt};
    }
};

// The month's average verdict, rounded down, picks one row of each table;
// both tables move all six potentials and their moves add up.
TEST_F(Audience, MonthlyMovesByAverageVerdict) {
    struct Case {
        const char* mondaySum;
        const char* mondays;
        const char* midweekSum;
        const char* midweeks;
        Six after;
    };
    const Case cases[] = {
        {"", "0", "", "0", {"500", "400", "200", "10000", "8000", "15000"}},
        {"95", "1", "0", "0", {"504", "402", "205", "10300", "8250", "15500"}},
        // 181 over 2 is 90.5, rounded down to 90: the second row.
        {"181", "2", "0", "0", {"503", "401", "202", "10250", "8150", "15400"}},
        {"71", "1", "0", "0", {"501", "401", "201", "10100", "8050", "15200"}},
        {"70", "1", "0", "0", {"500", "400", "200", "10000", "8000", "15000"}},
        {"61", "1", "0", "0", {"500", "400", "200", "10000", "8000", "15000"}},
        {"60", "1", "0", "0", {"497", "399", "199", "9950", "7975", "14900"}},
        {"41", "1", "0", "0", {"495", "397", "195", "9900", "7950", "14800"}},
        {"31", "1", "0", "0", {"490", "394", "190", "9750", "7850", "14500"}},
        {"30", "1", "0", "0", {"480", "390", "180", "9500", "7650", "14250"}},
        {"0", "3", "0", "0", {"480", "390", "180", "9500", "7650", "14250"}},
        {"0", "0", "182", "2", {"504", "402", "202", "10200", "8300", "15300"}},
        {"0", "0", "85", "1", {"502", "401", "201", "10150", "8200", "15300"}},
        {"0", "0", "75", "1", {"501", "401", "201", "10100", "8150", "15200"}},
        // The PPV's buy-rate potential keeps its value in this row.
        {"0", "0", "55", "1", {"499", "397", "200", "9950", "7925", "14900"}},
        {"0", "0", "45", "1", {"498", "396", "199", "9925", "7900", "14850"}},
        {"0", "0", "35", "1", {"496", "394", "198", "9900", "7800", "14750"}},
        {"0", "0", "25", "1", {"490", "380", "196", "9800", "7600", "14650"}},
        // A month of both: Monday 95, midweek 25.
        {"190", "2", "50", "2", {"494", "382", "201", "10100", "7850", "15150"}},
        // A count that reads 0 but is not written "0" has no average either.
        {"80", "", "80", "00", {"500", "400", "200", "10000", "8000", "15000"}},
    };
    for (const Case& c : cases) {
        potentials({"500", "400", "200", "10000", "8000", "15000"});
        auto& l = game.lineup;
        l.runningmondaytotal = c.mondaySum;
        l.numberofmondays = c.mondays;
        l.midweekrunningtotal = c.midweekSum;
        l.numberofmidweeks = c.midweeks;
        business::effectratings(game);
        EXPECT_EQ(potentials(), c.after) << c.mondaySum << "/" << c.mondays << " " << c.midweekSum << "/" << c.midweeks;
        EXPECT_EQ(l.runningmondaytotal, "0");
        EXPECT_EQ(l.numberofmondays, "0");
        EXPECT_EQ(l.midweekrunningtotal, "0");
        EXPECT_EQ(l.numberofmidweeks, "0");
    }
}

// The adjustment itself bounds nothing; a row of no change leaves even a
// blank potential as it is.
TEST_F(Audience, UnboundedAndUntouched) {
    potentials({"", "80", "0", "100", "abc", "-5"});
    game.lineup.runningmondaytotal = "10";
    game.lineup.numberofmondays = "1";
    business::effectratings(game);
    EXPECT_EQ(potentials(), (Six{"-20", "70", "-20", "-400", "-350", "-755"}));

    potentials({"", "80", "0", "100", "abc", "-5"});
    game.lineup.runningmondaytotal = "65";
    game.lineup.numberofmondays = "1";
    business::effectratings(game);
    EXPECT_EQ(potentials(), (Six{"", "80", "0", "100", "abc", "-5"}));
}

}  // namespace
