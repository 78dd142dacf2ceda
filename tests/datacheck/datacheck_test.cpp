// The shipped data in data/, read through the game's own readers, against
// everything the rules rely on, so that an edit of a data file cannot break
// the game unnoticed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "events/tournament_start.h"
#include "platform/dice.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "shell/new_game.h"
#include "shell/new_game_files.h"
#include "shell/settings.h"
#include "shell/source_roster.h"
#include "roster/roster_table.h"
#include "state/fields.h"
#include "state/lines.h"
#include "state/value.h"
#include "support/harness.h"

namespace settings = shell::settings;

namespace {

// These are exact spellings as the data files must write them. weekdayOf's result indexes
// kWeekdays from Monday.
const std::vector<std::string> kWeekdays = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                            "Friday", "Saturday", "Sunday"};
const std::vector<std::string> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
// These are the only ring styles a shipped wrestler row may carry.
const std::set<std::string> kRingStyles = {"Old Heavyweight", "Basic Wrestler", "Technical Wrestler", "High Flyer",
                                           "Cruiserweight",   "Big Man",        "Powerful",           "Hardcore"};

// Whole numbers as the data must write them: digits only, no sign, and no leading zero except "0"
// itself. So "07", "-1" and "" all fail.
bool isWhole(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           (s == "0" || s[0] != '0');
}
// Both bounds are inclusive, and val is only reached once the text has passed isWhole.
bool wholeIn(const std::string& s, int low, int high) {
    return isWhole(s) && state::val(s) >= low && state::val(s) <= high;
}
// Returns 1 for January up to 12 for December; any other spelling or letter case gives 0.
int monthNumber(const std::string& name) {
    auto it = std::find(kMonths.begin(), kMonths.end(), name);
    return it == kMonths.end() ? 0 : int(it - kMonths.begin()) + 1;
}
// 0 = Monday.
int weekdayOf(int y, int m, int d) {
    // Per-month offsets added into the day-of-week sum.
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count in the previous year, so the current year's leap day falls after
    // them.
    if (m < 3) y -= 1;
    // Traced for 26 March 2001: 2001 + 500 - 20 + 5 + t[2] 2 + 26 = 2514, and 2514 % 7 is 1, which
    // is Monday when Sunday is 0.
    int sunday0 = (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
    // Adding 6 turns Sunday 0 into 6 and Monday 1 into 0, matching the kWeekdays order.
    return (sunday0 + 6) % 7;
}
// "Month YYYY" as a month count, 0 when malformed.
int monthIndex(const std::string& expiry) {
    // Only the first blank splits the text. A second blank stays in the year text and then fails
    // isWhole.
    auto blank = expiry.find(' ');
    if (blank == std::string::npos) return 0;
    int m = monthNumber(expiry.substr(0, blank));
    std::string y = expiry.substr(blank + 1);
    // The year must be exactly four digits, so "March  2002" and "Marchh 2002" both give 0.
    if (!m || !isWhole(y) || y.size() != 4) return 0;
    // "April 2001" gives 2001*12 + 3 = 24015, so each later month compares greater.
    return int(state::val(y)) * 12 + m - 1;
}

// One promotion as the data files describe it.
struct Promotion {
    // code is the promotion's own code and profile the number its info file must hold. rivalCode
    // is the other promotion's code; both file names come from shell::filesOf.
    const char* name;
    shell::Promotion which;
    const char* code;
    const char* profile;
    const char* rivalCode;
    const char* managerFile;
    const char* infoFile() const { return shell::filesOf(which).infoFile; }
    const char* rosterFile() const { return shell::filesOf(which).rosterFile; }
};
// Each promotion's rival code is the other promotion's own code.
const Promotion kPromotions[] = {
    {"first", shell::Promotion::first, "WWF", "1", "WCW", "wwfmanagers.qx1"},
    {"second", shell::Promotion::second, "WCW", "2", "WWF", "wcwmanagers.qx1"},
};

// The shipped data, read through the readers the new game uses: a file the
// game would refuse fails the check with the game's own message.
struct ShippedData : testing_support::TestGame {
    std::string problems;

    ShippedData() { folder.fillFrom(testing_support::shippedData()); }

    // Contents are cached by file name, so a missing file is noted once and then cached as an
    // empty string. The returned reference stays valid because std::map never moves its elements.
    const std::string& read(const std::string& file) {
        auto it = content_.find(file);
        if (it != content_.end()) return it->second;
        auto c = files.read(file);
        if (!c) problems += file + " is missing\n";
        return content_[file] = c.value_or("");
    }
    // The placeholder flag is passed through unchanged: the roster readers set it, and the manager
    // lists leave it off.
    std::vector<state::Record> records(const std::string& file, std::span<const state::Column> columns,
                                       bool placeholder = false) {
        return accepted([&] { return shell::readData(game, file, columns, placeholder); });
    }
    std::vector<std::string> info(const std::string& file) {
        return accepted([&] { return shell::readInfo(game, file); });
    }
    std::vector<std::string> startValues(const Promotion& p) {
        return accepted([&] { return shell::readStartValues(game, shell::filesOf(p.which)); });
    }
    roster::RosterTable startingRoster(const Promotion& p) {
        roster::RosterTable t;
        // Rows are appended in record order, which is why the loops below start from index 1.
        for (auto& r : records(p.rosterFile(), roster::Wrestler::kinds, true)) t.append(r);
        return t;
    }
    shell::SourceRoster source(const std::string& file) {
        shell::SourceRoster t;
        for (auto& r : records(file, shell::SourceWrestler::kinds, true)) t.append(r);
        return t;
    }

private:
    // A refusal shows a box the script does not expect, which names the fault.
    template <class Read>
    auto accepted(Read read) -> typename decltype(read())::value_type {
        try {
            if (auto v = read()) return *v;
        } catch (const platform::ScriptError& e) {
            ADD_FAILURE() << e.what();
        }
        return {};
    }
    std::map<std::string, std::string> content_;
};

}  // namespace

// Every file the game reads must be present, non-empty and free of blank lines, and the title
// picture must load from the same folder.
TEST(ShippedData, FilesAreThereWithoutBlankLines) {
    ShippedData d;
    const char* files[] = {"wwf.qx1",     "wcw.qx1",     "ecw.qx1",         "otherbig.qx1", "wwfmanagers.qx1",
                           "wcwmanagers.qx1", "wwfinfo.txt", "wcwinfo.txt", "newgamedata.qx1", "wwf1.qx1",
                           "wcw1.qx1"};
    for (const char* f : files) {
        SCOPED_TRACE(f);
        const std::string& c = d.read(f);
        ASSERT_FALSE(c.empty());
        // A blank line in a comma-field file is an empty field; at the end it
        // would be an empty record, in an info file an extra item.
        auto lines = state::splitLines(c);
        // The reported line number counts from 1, as an editor shows it.
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_FALSE(lines[i].empty()) << "blank line " << i + 1;
    }
    // Any file missing from the list shows up here by name.
    EXPECT_EQ(d.problems, "");
    platform::SignaturePictures pictures;
    EXPECT_TRUE(pictures.load(d.files, "titlescreen.jpg"));
}

TEST(ShippedData, SourceRostersHoldEnoughSoundWrestlers) {
    ShippedData d;
    const std::pair<const char*, int> rosters[] = {
        {"wwf.qx1", 40}, {"wcw.qx1", 40}, {"ecw.qx1", 25}, {"otherbig.qx1", 40}};
    // least counts real wrestlers: 40 for each big roster and 25 for ecw.qx1.
    for (auto [file, least] : rosters) {
        SCOPED_TRACE(file);
        auto t = d.source(file);
        EXPECT_GE(t.count() - 1, least);  // item 0 is the placeholder row
        std::set<std::string> styles, alignments;
        for (int i = 1; i < t.count(); ++i) {
            const auto& w = t[i];
            SCOPED_TRACE(w.names);
            EXPECT_FALSE(w.names.empty());
            EXPECT_TRUE(wholeIn(w.pop, 0, 100));
            EXPECT_TRUE(wholeIn(w.ent, 0, 100));
            EXPECT_TRUE(isWhole(w.wages));
            EXPECT_TRUE(isWhole(w.value));
            EXPECT_FALSE(w.desc.empty());
            EXPECT_TRUE(w.role == "1" || w.role == "2" || w.role == "3");
            EXPECT_TRUE(isWhole(w.prob));
            EXPECT_FALSE(w.alterego.empty());
            EXPECT_TRUE(w.heelface == "Face" || w.heelface == "Heel");
            EXPECT_FALSE(w.finishers.empty());
            EXPECT_FALSE(w.tagteam.empty());
            EXPECT_FALSE(w.weapon.empty());
            EXPECT_FALSE(w.finishertype.empty());
            EXPECT_TRUE(kRingStyles.count(w.ringstyle));
            EXPECT_TRUE(isWhole(w.retire));
            styles.insert(w.ringstyle);
            alignments.insert(w.heelface);
        }
        // Each roster needs at least three ring styles and both alignments.
        EXPECT_GE(styles.size(), 3u);
        EXPECT_EQ(alignments.size(), 2u);
    }
}

TEST(ShippedData, ManagerListsHoldBothSexes) {
    ShippedData d;
    for (const char* file : {"wwfmanagers.qx1", "wcwmanagers.qx1"}) {
        SCOPED_TRACE(file);
        // Manager lists are read without a placeholder row.
        auto managers = d.records(file, shell::kManagerColumns);
        // Each list needs at least eight managers, each named once, with both sexes present.
        EXPECT_GE(managers.size(), 8u);
        std::set<std::string> names, sexes;
        for (auto& m : managers) {
            // The profile's chooser drops names that read "m" or "f".
            EXPECT_TRUE(!m[0].empty() && m[0] != "m" && m[0] != "f") << m[0];
            // The second column is the sex, spelled exactly "m" or "f".
            EXPECT_TRUE(m[1] == "m" || m[1] == "f") << m[0];
            EXPECT_TRUE(names.insert(m[0]).second) << m[0] << " twice";
            sexes.insert(m[1]);
        }
        EXPECT_EQ(sexes.size(), 2u);
    }
}

// Every ring name from the four source rosters and both starting rosters goes into one map. A name
// met a second time, in any file, fails the test and names both files.
TEST(ShippedData, RingNamesAreUniqueAcrossAllFiles) {
    ShippedData d;
    std::map<std::string, std::string> seen;
    auto note = [&](const std::string& name, const std::string& file) {
        auto [it, fresh] = seen.emplace(name, file);
        EXPECT_TRUE(fresh) << name << " in " << file << " and " << it->second;
    };
    for (const char* f : {"wwf.qx1", "wcw.qx1", "ecw.qx1", "otherbig.qx1"})
        for (auto& w : d.source(f)) note(w.names, f);
    for (const Promotion& p : kPromotions)
        for (auto& w : d.startingRoster(p)) note(w.names, p.rosterFile());
}

TEST(ShippedData, InfoFilesFillEveryItemTheGameReads) {
    ShippedData d;
    for (const Promotion& p : kPromotions) {
        SCOPED_TRACE(p.infoFile());
        auto info = d.info(p.infoFile());
        // The item count must be exact, so an added or lost line fails here before any item is
        // read.
        ASSERT_EQ(int(info.size()), settings::kInfoLines);
        auto item = [&](int i) { return settings::read(info, i); };

        // The own, rival and third codes, and the profile number, must be the ones this table
        // pairs with the file.
        EXPECT_EQ(item(settings::promotionCode), p.code);
        EXPECT_EQ(item(settings::profile), p.profile);
        EXPECT_EQ(item(settings::rivalCode), p.rivalCode);
        EXPECT_EQ(item(settings::thirdCode), "ECW");
        // A load falls back on "<code>info.txt", found whatever the letter case.
        EXPECT_EQ(d.files.findIgnoringCase(item(settings::promotionCode) + "info.txt"), p.infoFile());

        const int read[] = {settings::firstLabel, settings::fullName, settings::transferNewsName,
                            settings::runningName, settings::rivalObjectName, settings::rivalDisplayName,
                            settings::thirdDisplayName, settings::mondayShow, settings::mondayShowInRatings,
                            settings::midweekShow, settings::rivalMondayShow, settings::trainingCamp,
                            settings::interviewer1, settings::interviewer2, settings::description,
                            settings::challengeSet, settings::challengeMustLead};
        for (int i : read) EXPECT_FALSE(item(i).empty()) << "item " << i;
        // The labels the box goes by to find a line out of place.
        for (const auto& l : settings::kLabels) EXPECT_EQ(item(l.item - 1), l.label);

        std::set<std::string> belts, captions, ppvs;
        // Six belts, each with a name and a caption, and no name or caption repeated.
        for (int b = 1; b <= 6; ++b) {
            EXPECT_FALSE(item(settings::beltName(b)).empty()) << "belt " << b;
            EXPECT_FALSE(item(settings::beltCaption(b)).empty()) << "belt " << b;
            belts.insert(item(settings::beltName(b)));
            captions.insert(item(settings::beltCaption(b)));
        }
        EXPECT_EQ(belts.size(), 6u);
        EXPECT_EQ(captions.size(), 6u);
        // Every month has a PPV name, and all twelve differ.
        for (int m = 1; m <= 12; ++m) {
            EXPECT_FALSE(item(settings::ppvName(m)).empty()) << "month " << m;
            ppvs.insert(item(settings::ppvName(m)));
        }
        EXPECT_EQ(ppvs.size(), 12u);
        // Where June's PPV is the tournament, every screen and line names it as the night does.
        if (events::holdskingofthering(p.profile, p.code)) {
            EXPECT_EQ(item(settings::ppvName(6)), "King Of The Ring");
        }

        platform::SignaturePictures pictures;
        // The logo and both show pictures must load from the shipped folder.
        for (int i : {settings::logoPicture, settings::mondayPicture, settings::midweekPicture})
            EXPECT_TRUE(pictures.load(d.files, item(i))) << "item " << i << " \"" << item(i) << "\"";

        // The starting balance must be a positive whole number and the expected draws lie between
        // 0 and 100. The expected Monday rating and PPV buy rate must be plain positive numbers,
        // while the expected balance need only be whole.
        EXPECT_TRUE(isWhole(item(settings::startingBalance)));
        EXPECT_GT(state::val(item(settings::startingBalance)), 0);
        EXPECT_TRUE(wholeIn(item(settings::expectedChampionDraw), 0, 100));
        EXPECT_TRUE(wholeIn(item(settings::topLineDraw), 0, 100));
        EXPECT_TRUE(state::isPlainNumber(item(settings::expectedMondayRating)));
        EXPECT_GT(state::val(item(settings::expectedMondayRating)), 0);
        EXPECT_TRUE(state::isPlainNumber(item(settings::expectedPpvBuyRate)));
        EXPECT_GT(state::val(item(settings::expectedPpvBuyRate)), 0);
        EXPECT_TRUE(isWhole(item(settings::expectedBalance)));

        // The challenge is shipped inactive and not started.
        EXPECT_NE(item(settings::challengeSet), "Yes");
        EXPECT_TRUE(isWhole(item(settings::challengeWeeks)));
        EXPECT_EQ(item(settings::challengeStartDay), settings::kChallengeNotStarted);
        EXPECT_EQ(item(settings::challengeWeekCount), "0");
    }
    // The two promotions must not share a logo.
    EXPECT_NE(settings::read(d.info("wwfinfo.txt"), settings::logoPicture),
              settings::read(d.info("wcwinfo.txt"), settings::logoPicture));
}

TEST(ShippedData, StartingRostersAreVariedAndSound) {
    ShippedData d;
    for (const Promotion& p : kPromotions) {
        SCOPED_TRACE(p.rosterFile());
        auto t = d.startingRoster(p);
        auto v = d.startValues(p);
        // At least 30 wrestlers besides the placeholder row.
        EXPECT_GE(t.count() - 1, 30);
        // Puts the start month on monthIndex's scale, with the year from v[4] and the month from
        // v[2]. March 2001 gives 24014, so every contract must read April 2001 or later.
        const int start = int(state::val(v[4])) * 12 + monthNumber(v[2]) - 1;

        std::set<std::string> ownManagers;
        // A wrestler's manager must be "no" or a name from this promotion's own manager list.
        for (auto& m : d.records(p.managerFile, shell::kManagerColumns)) ownManagers.insert(m[0]);
        std::map<std::string, int> teamSize, factionSize;
        std::set<std::string> roles, alignments, styles, finisherTypes, managers;
        for (int i = 1; i < t.count(); ++i) {
            const roster::Wrestler& w = t[i];
            SCOPED_TRACE(w.names);
            EXPECT_FALSE(w.names.empty());
            EXPECT_TRUE(wholeIn(w.pop, 0, 100));
            EXPECT_TRUE(wholeIn(w.ent, 0, 100));
            EXPECT_TRUE(isWhole(w.wages));
            EXPECT_TRUE(isWhole(w.values));
            EXPECT_FALSE(w.desc.empty());
            EXPECT_TRUE(w.roles == "1" || w.roles == "2" || w.roles == "3");
            EXPECT_TRUE(w.faceheel == "Face" || w.faceheel == "Heel");
            // A contract ends on the first of its month, so it must lie past the start month.
            EXPECT_GT(monthIndex(w.style), start) << w.style;
            EXPECT_FALSE(w.finisher.empty());
            EXPECT_TRUE(isWhole(w.injury));
            EXPECT_TRUE(wholeIn(w.morale, 0, 100));
            EXPECT_TRUE(w.manager == "no" || ownManagers.count(w.manager)) << w.manager;
            EXPECT_FALSE(w.weapon.empty());
            EXPECT_FALSE(w.finishertype.empty());
            EXPECT_TRUE(kRingStyles.count(w.ringstyle)) << w.ringstyle;
            EXPECT_TRUE(isWhole(w.retire));
            // "no" means none and is not counted. At least one team and one faction must have two
            // or more members.
            if (w.tagteam != "no") ++teamSize[w.tagteam];
            if (w.faction != "no") ++factionSize[w.faction];
            roles.insert(w.roles);
            alignments.insert(w.faceheel);
            styles.insert(w.ringstyle);
            // Finisher types are grouped as "p" and everything else, and both groups must appear.
            finisherTypes.insert(w.finishertype == "p" ? "p" : "other");
            managers.insert(w.manager);
        }
        // All three roles, both alignments and at least five ring styles must appear.
        EXPECT_EQ(roles.size(), 3u);
        EXPECT_EQ(alignments.size(), 2u);
        EXPECT_GE(styles.size(), 5u);
        EXPECT_EQ(finisherTypes.size(), 2u);
        EXPECT_GE(managers.size(), 2u);  // "no" and at least one manager
        EXPECT_TRUE(std::any_of(teamSize.begin(), teamSize.end(), [](auto& e) { return e.second >= 2; }));
        EXPECT_TRUE(std::any_of(factionSize.begin(), factionSize.end(), [](auto& e) { return e.second >= 2; }));
    }
}

TEST(ShippedData, NewGameDataFitsEachPromotion) {
    ShippedData d;
    {
        std::vector<std::string> fields;
        state::FieldReader reader(d.read("newgamedata.qx1"));
        while (!reader.exhausted()) fields.push_back(reader.field().text);
        // The 136 fields are 68 label-value pairs.
        EXPECT_EQ(fields.size(), 136u);
        // Each label ends with its value's words, after the block's promotion.
        for (size_t f = 0; f < fields.size(); f += 2)
            EXPECT_TRUE(fields[f].ends_with(std::string(" ") + shell::kStartValueLabels[f / 2 % shell::kStartValues]))
                << fields[f];
    }
    for (const Promotion& p : kPromotions) {
        SCOPED_TRACE(p.name);
        auto v = d.startValues(p);
        auto info = d.info(p.infoFile());
        auto t = d.startingRoster(p);

        // A real date, its weekday included.
        const int m = monthNumber(v[2]);
        ASSERT_NE(m, 0) << v[2];
        ASSERT_TRUE(wholeIn(v[3], 1, 28)) << v[3];
        ASSERT_TRUE(wholeIn(v[4], 1990, 2030)) << v[4];
        EXPECT_EQ(v[1], kWeekdays[weekdayOf(int(state::val(v[4])), m, int(state::val(v[3])))]);

        // The next PPV is one of the promotion's PPV names and the year.
        bool known = false;
        // The next PPV must read exactly one month's PPV name, a blank and the start year.
        for (int month = 1; month <= 12; ++month)
            known |= v[5] == settings::read(info, settings::ppvName(month)) + " " + v[4];
        EXPECT_TRUE(known) << v[5];
        EXPECT_TRUE(wholeIn(v[6], 0, 60));

        // Holders and tag members stand in the starting roster; the tag team
        // is theirs; each history line ends with the holder.
        for (int b = 1; b <= 5; ++b) {
            // v[7] to v[11] hold the holders of belts 1 to 5, each "Vacant" or a name in the
            // starting roster.
            const std::string& holder = v[6 + b];
            EXPECT_TRUE(holder == "Vacant" || t.contains(holder)) << "belt " << b << " " << holder;
        }
        // v[12] names the tag champions and v[13] and v[14] its two different members. Every
        // roster row with either name must carry that team.
        if (v[12] != "Vacant") {
            for (int k : {13, 14}) {
                EXPECT_TRUE(t.contains(v[k])) << v[k];
                t.forEachNamed(v[k], [&](roster::Wrestler& w) { EXPECT_EQ(w.tagteam, v[12]) << v[k]; });
            }
            EXPECT_NE(v[13], v[14]);
        }
        // History lines v[15] to v[20]: each belt's line ends with its holder, and belt 6's with
        // the tag team, so v[15] ends with v[7]. v[21] to v[26] are the reigns, as whole numbers.
        for (int b = 1; b <= 6; ++b) {
            const std::string& line = v[14 + b];
            const std::string& holder = v[b <= 5 ? 6 + b : 12];
            // At least one character must stand before the holder's name.
            EXPECT_GE(line.size(), holder.size() + 1);
            EXPECT_EQ(line.substr(line.size() - holder.size()), holder) << line;
            EXPECT_TRUE(isWhole(v[20 + b])) << "reign " << b;
        }

        // Rival rating range in hundredths, and the audience model within the
        // bounds the daily step holds it to.
        EXPECT_TRUE(isWhole(v[27]) && isWhole(v[28]));
        // The highest rival rating must exceed the lowest.
        EXPECT_GT(state::val(v[27]), state::val(v[28]));
        EXPECT_LT(state::val(v[27]), 820);
        EXPECT_TRUE(wholeIn(v[29], 80, 1200));
        EXPECT_TRUE(wholeIn(v[30], 80, 1200));
        EXPECT_TRUE(wholeIn(v[31], 1, 350));
        for (int k : {32, 33, 34}) EXPECT_TRUE(isWhole(v[k]) && state::val(v[k]) > 0) << k;
    }
}

TEST(ShippedData, ANewGameStartsForEitherPromotion) {
    for (shell::Promotion p : {shell::Promotion::first, shell::Promotion::second}) {
        SCOPED_TRACE(p == shell::Promotion::first ? "first" : "second");
        // Each promotion gets a fresh game built from the shipped folder.
        testing_support::TestGame t;
        t.folder.fillFrom(testing_support::shippedData());
        t.game.world.show();
        // The player-name input, answered "Player 1", is the only box the start may show.
        t.dialogs.expectInput("Player 1", "Enter your name.");
        ASSERT_TRUE(t.run([&] { t.game.world.startNewGame.click(); }));
        auto& choice = t.game.promotionChoice;
        ASSERT_EQ(t.game.desktop.top(), &choice);
        ui::Image& logo = p == shell::Promotion::first ? choice.firstLogo : choice.secondLogo;
        // Moving over a logo fills the promotion's name and description before it is picked.
        t.run([&] { logo.mouseMove(1, 1); });
        EXPECT_FALSE(choice.promotionName.caption.empty());
        EXPECT_FALSE(choice.promotionDescription.caption.empty());
        ASSERT_TRUE(t.run([&] { logo.click(); }));
        // Only the name box appeared, so nothing in the shipped files made the start complain.
        EXPECT_EQ(t.dialogs.shown().size(), 1u);  // the name box only
        auto& m = t.game.main;
        EXPECT_EQ(t.game.desktop.top(), &m);
        // The date caption joins the four date parts with single blanks.
        EXPECT_EQ(m.fulldate.caption, m.day + " " + m.number + " " + m.month + " " + m.year);
        EXPECT_FALSE(m.balance.caption.empty());
        EXPECT_FALSE(m.logo.picture.empty());
        EXPECT_FALSE(m.openTrainingCamp.caption.empty());
        EXPECT_EQ(m.openThirdRoster.caption, "ECW");
        // At least 30 wrestlers besides the placeholder row.
        EXPECT_GE(t.game.roster.table.count(), 31);
    }
}
