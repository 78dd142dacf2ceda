// Every value of the settings and the new-game data that the rules read as a
// number, a switch or a date, with one spelling each that is taken and one that
// is refused: a kind dropped from its table lets the refused one through. And
// the README's kind lists against the same tables.
#include <fstream>
#include <map>
#include <set>

#include "newgame_support.h"
#include "shell/new_game_files.h"
#include "shell/settings.h"

namespace {

namespace set = shell::settings;

struct Spellings {
    const char* good;
    const char* stored;  // as the game keeps the good one
    const char* bad;
};

using InfoFolder = newgame_support::NewGameFolder;

// Field of value k of the first picture's block, the second of the file.
int firstValueField(int k) { return 70 + 2 * (k - 1); }

TEST(NewGameKinds, EveryCheckedSettingTakesItsKindAndRefusesAnother) {
    const std::map<int, Spellings> items = {
        {set::startingBalance, {" 2500 ", "2500", "lots"}},
        {set::profile, {" 2 ", "2", "3"}},
        {set::expectedChampionDraw, {"+75", "75", "75.5"}},
        {set::expectedMondayRating, {" 4.25", "4.25", "4,25"}},
        {set::expectedPpvBuyRate, {"1.25", "1.25", "high"}},
        {set::expectedBalance, {"12000000", "12000000", "1e7"}},
        {set::topLineDraw, {"085", "85", "8 5"}},
        {set::challengeSet, {"Yes", "Yes", "yes"}},
        {set::challengeRatingTarget, {"", "", "4.0.0"}},
        {set::challengeBalanceTarget, {"20000000", "20000000", "$20000000"}},
        {set::challengeLeadTarget, {"06", "6", "six"}},
        {set::challengeMustLead, {"No ", "No", "Nope"}},
        {set::challengeWeeks, {"26", "26", "26 weeks"}},
    };
    // The table holds every item the game checks.
    std::set<int> checked;
    for (const auto& k : set::kKinds) checked.insert(k.item);
    std::set<int> listed;
    for (const auto& [item, s] : items) listed.insert(item);
    EXPECT_EQ(listed, checked);

    for (const auto& [item, s] : items) {
        SCOPED_TRACE("item " + std::to_string(item));
        InfoFolder good;
        good.setItem("wwfinfo.txt", item, s.good);
        const auto info = shell::readSettings(good.game, "wwfinfo.txt");
        ASSERT_TRUE(info);
        EXPECT_EQ(set::read(*info, item), s.stored);

        InfoFolder bad;
        bad.setItem("wwfinfo.txt", item, s.bad);
        bad.dialogs.expectMessage();
        EXPECT_FALSE(shell::readSettings(bad.game, "wwfinfo.txt"));
        ASSERT_EQ(bad.dialogs.shown().size(), 1u);
        EXPECT_TRUE(bad.dialogs.shown()[0].text.starts_with("The file \"wwfinfo.txt\" holds \"" + std::string(s.bad) +
                                                            "\" on line " + std::to_string(item + 1) +
                                                            ", after the label"))
            << bad.dialogs.shown()[0].text;
    }
}

// The last item may be left empty: its line is the 123rd, not a blank line
// after the settings.
TEST(NewGameKinds, ASettingsFileWhoseLastItemIsEmptyIsWhole) {
    for (const char* end : {"", "\n", "\n\n"}) {
        InfoFolder t;
        t.setItem("wwfinfo.txt", set::kInfoLines - 1, "");
        t.folder.write("wwfinfo.txt", t.files.read("wwfinfo.txt").value() + end);
        const auto info = shell::readSettings(t.game, "wwfinfo.txt");
        ASSERT_TRUE(info) << '"' << end << '"';
        ASSERT_EQ(info->size(), static_cast<size_t>(set::kInfoLines));
        EXPECT_EQ(info->back(), "");
    }
}

TEST(NewGameKinds, EveryCheckedStartValueTakesItsKindAndRefusesAnother) {
    std::map<int, Spellings> values = {
        {1, {"Friday", "Friday", "Fri"}},
        {2, {"August", "August", "Aug"}},
        {3, {"+15", "15", "15th"}},
        {4, {"2004", "2004", "2004.5"}},
        {6, {"", "", "x"}},
    };
    for (int k = 21; k <= shell::kStartValues; ++k) values[k] = {"07", "7", "seven"};
    // The table holds every value that is not a text.
    std::set<int> checked, listed;
    for (int k = 1; k <= shell::kStartValues; ++k)
        if (shell::kStartValueKinds[k - 1] != state::Kind::text) checked.insert(k);
    for (const auto& [k, s] : values) listed.insert(k);
    EXPECT_EQ(listed, checked);

    const shell::PromotionFiles& first = shell::filesOf(shell::Promotion::first);
    for (const auto& [k, s] : values) {
        SCOPED_TRACE("value " + std::to_string(k));
        InfoFolder good;
        good.setStartField(firstValueField(k), s.good);
        const auto v = shell::readStartValues(good.game, first);
        ASSERT_TRUE(v);
        EXPECT_EQ((*v)[k], s.stored);

        InfoFolder bad;
        bad.setStartField(firstValueField(k), s.bad);
        bad.dialogs.expectMessage();
        EXPECT_FALSE(shell::readStartValues(bad.game, first));
        ASSERT_EQ(bad.dialogs.shown().size(), 1u);
        EXPECT_TRUE(bad.dialogs.shown()[0].text.starts_with("The file \"newgamedata.qx1\" is damaged: value " +
                                                             std::to_string(k) + ", after the label"))
            << bad.dialogs.shown()[0].text;
    }
}

// The README's table of what each checked value takes ("| Value | Takes |"),
// in the chapter whose heading names `file`.
std::vector<std::pair<std::string, std::string>> readmeKinds(const std::string& file) {
    std::ifstream in(testing_support::sourceDir() / "README.md");
    std::string line;
    while (std::getline(in, line) && !(line.starts_with("#") && line.find("`" + file + "`") != std::string::npos)) {
    }
    while (std::getline(in, line) && !line.starts_with("| Value | Takes |")) {
    }
    std::getline(in, line);  // the separator row
    std::vector<std::pair<std::string, std::string>> rows;
    auto cell = [](const std::string& s) {
        const auto a = s.find_first_not_of(" \""), b = s.find_last_not_of(" \"");
        return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    };
    while (std::getline(in, line) && line.starts_with("|")) {
        const auto mid = line.find('|', 1);
        rows.emplace_back(cell(line.substr(1, mid - 1)), cell(line.substr(mid + 1, line.rfind('|') - mid - 1)));
    }
    return rows;
}

TEST(ReadmeKinds, TheSettingsListEveryCheckedItemAsTheGameTellsIt) {
    std::map<std::string, std::string> game, readme;
    for (const auto& [item, kind] : set::kKinds) {
        const char* label = set::labelAt(item - 1);
        ASSERT_TRUE(label) << "item " << item;
        game[label] = state::described(kind);
    }
    for (const auto& [name, takes] : readmeKinds("wwfinfo.txt")) readme[name] = takes;
    EXPECT_EQ(readme, game);
}

// "6, 21 to 34": the values a row names.
std::vector<int> valuesNamed(const std::string& cell) {
    std::vector<int> values;
    std::istringstream in(cell);
    std::string part;
    while (std::getline(in, part, ',')) {
        const auto to = part.find(" to ");
        const int from = std::stoi(part), last = to == std::string::npos ? from : std::stoi(part.substr(to + 4));
        for (int k = from; k <= last; ++k) values.push_back(k);
    }
    return values;
}

TEST(ReadmeKinds, TheNewGameDataListsEveryCheckedValueAsTheGameTellsIt) {
    std::map<int, std::string> game, readme;
    for (int k = 1; k <= shell::kStartValues; ++k)
        if (shell::kStartValueKinds[k - 1] != state::Kind::text)
            game[k] = state::described(shell::kStartValueKinds[k - 1]);
    for (const auto& [values, takes] : readmeKinds("newgamedata.qx1"))
        for (int k : valuesNamed(values)) EXPECT_TRUE(readme.emplace(k, takes).second) << "value " << k << " twice";
    EXPECT_EQ(readme, game);
}

}  // namespace
