// The new game's data files on any bytes: the selector byte names the file
// the input replaces, the promotion picked (for a file only one promotion
// reads, that one), who books the shows and the day the week starts on.
// Either the game starts, or a message box says what is wrong and the game is
// as it was before the click. A game that starts is played for a week, its
// show nights booked by the benchmark's sensible player, who also makes a
// contract offer and a bid, or by the soak's random booker; every day is held
// to the soak's daily checks, and a night that cannot be played through fails
// the run. So a value the readers take but no rule can hold shows.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "game/game.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/random_dice.h"
#include "shell/new_game_files.h"
#include "shell/settings.h"
#include "soak/daily_checks.h"
#include "state/lines.h"
#include "support/play.h"
#include "support/sensible_player.h"

namespace {

using shell::Promotion;

// Each file with the promotion that reads it; both read the files of the
// title screen's click, and each plays against the other's source roster.
struct File {
    const char* name;
    std::optional<Promotion> only;
};
constexpr std::array<File, 11> kFiles = {{{"wcw.qx1", Promotion::first},
                                          {"wwf.qx1", Promotion::second},
                                          {"ecw.qx1", {}},
                                          {"otherbig.qx1", {}},
                                          {"wcwmanagers.qx1", Promotion::second},
                                          {"wwfmanagers.qx1", Promotion::first},
                                          {"wwfinfo.txt", Promotion::first},
                                          {"wcwinfo.txt", Promotion::second},
                                          {shell::kNewGameData, {}},
                                          {"wwf1.qx1", Promotion::first},
                                          {"wcw1.qx1", Promotion::second}}};

// A day a week may start on, written into the new-game data: its calendar
// fields, and the PPV the game names next from it.
struct Start {
    const char* weekday;
    const char* month;
    const char* day;
    const char* year;
    int ppvMonth;
    const char* ppvYear;
};
// For each promotion, whose PPV Sundays differ: the shipped start; the eves
// of the January PPV (the first's is the Royal Rumble) and of the June PPV
// (the first's is the King Of The Ring tournament); the last days of a year,
// its retirements and contracts run out; a leap year's February end.
constexpr Start kStarts[][2] = {
    {{"Sunday", "January", "2", "2000", 1, "2000"}, {"Sunday", "January", "2", "2000", 1, "2000"}},
    {{"Saturday", "January", "22", "2000", 1, "2000"}, {"Saturday", "January", "15", "2000", 1, "2000"}},
    {{"Saturday", "June", "24", "2000", 6, "2000"}, {"Saturday", "June", "10", "2000", 6, "2000"}},
    {{"Friday", "December", "29", "2000", 1, "2001"}, {"Friday", "December", "29", "2000", 1, "2001"}},
    {{"Thursday", "February", "24", "2000", 2, "2000"}, {"Thursday", "February", "24", "2000", 3, "2000"}},
};
constexpr size_t kStartCount = std::size(kStarts);

// The same draws for the same input.
struct CountingDice : platform::Dice {
    unsigned n = 0;
    int draw(int sides) override { return static_cast<int>(n++ % static_cast<unsigned>(sides)) + 1; }
};

// The player's answers, every box kept.
struct Dialogs : bench::PlayerDialogs {
    std::vector<std::string> messages;
    platform::Answer message(const std::string& text, platform::Buttons b, const std::string& title) override {
        messages.push_back(text);
        return PlayerDialogs::message(text, b, title);
    }
};

// The selector: the file, the promotion where both read it, the booker, the
// start.
struct Selector {
    size_t file, start;
    Promotion promotion;
    bool sensible;
    explicit Selector(uint8_t b)
        : file(b % kFiles.size()),
          start(b / kFiles.size() / 4 % kStartCount),
          promotion(kFiles[file].only.value_or(b / kFiles.size() % 2 ? Promotion::second : Promotion::first)),
          sensible(b / kFiles.size() / 2 % 2 == 0) {}
    static uint8_t of(size_t file, Promotion p, bool sensible, size_t start) {
        return static_cast<uint8_t>(file + kFiles.size() * ((p == Promotion::second) + 2 * !sensible + 4 * start));
    }
};

// The shipped new-game data with the promotion's block starting on the day
// chosen; its next PPV named from the promotion's settings as they stand.
std::string startingOn(const Start& s, Promotion p) {
    const auto& dir = fuzzing::workFolder();
    const auto info = state::splitLines(fuzzing::readWhole(dir / shell::filesOf(p).infoFile));
    const std::string values[] = {s.weekday, s.month, s.day, s.year,
                                  shell::settings::read(info, shell::settings::ppvName(s.ppvMonth)) + " " + s.ppvYear};
    const std::string shipped = fuzzing::readWhole(fuzzing::sourceDir() / "data" / shell::kNewGameData);
    // One label and value a line; the block's first line holds its first value.
    const size_t first = static_cast<size_t>(shell::filesOf(p).firstValueField) / 2 - 1;
    std::string out;
    size_t line = 0;
    for (size_t at = 0; at < shipped.size(); ++line) {
        const size_t end = std::min(shipped.find('\n', at), shipped.size());
        std::string text = shipped.substr(at, end - at);
        if (line >= first && line < first + std::size(values)) {
            const bool cr = text.ends_with('\r');
            text = text.substr(0, text.find(',') + 1) + values[line - first] + (cr ? "\r" : "");
        }
        out += text + (end < shipped.size() ? "\n" : "");
        at = end + 1;
    }
    return out;
}

// Seven days from the main screen, each day held to the soak's checks. The
// sensible player negotiates first and does his office work each day.
void playWeek(game::Game& g, bool sensible, uint64_t seed) {
    platform::RandomDice choices(seed);
    play::Booker random{g, [&choices](int n) { return choices.draw(n) - 1; }};
    bench::SensiblePlayer player(g);
    soak::DailyChecks checks(g);
    if (sensible) player.negotiate();
    for (int day = 0; day < 7 && !g.ended(); ++day) {
        g.dispatch([&] { g.main.nextDay.click(); });
        checks.noteRetirements();
        const bool show = g.desktop.top() == &g.booking;
        if (show || (g.desktop.top() == &g.roster && g.main.booking == "t")) {
            const std::string night = g.main.fulldate.caption;
            const bool played = !sensible ? random.playNight() : show ? player.playNight() : player.playTournament();
            checks.noteRetirements();
            if (!played)
                fuzzing::fail("the night of " + night + " could not be played through: it stopped on " +
                              g.desktop.top()->name());
        }
        play::backToMain(g);
        if (g.ended()) return;
        if (sensible) player.manage();
        const std::string failure = checks.check();
        if (!failure.empty()) fuzzing::fail(g.main.fulldate.caption + ": " + failure);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::writeSeedsIfAsked(*argc, *argv, [](const auto& seed) {
        for (size_t f = 0; f < kFiles.size(); ++f)
            for (Promotion p : {Promotion::first, Promotion::second})
                if (kFiles[f].only.value_or(p) == p)
                    for (size_t start = 0; start < kStartCount; ++start)
                        for (const char* folder : {"data", "tests/data/newgame"})
                            if (start == 0 || folder == std::string_view("data"))
                                seed(Selector::of(f, p, (f + start) % 2 == 0, start),
                                     fuzzing::readWhole(fuzzing::sourceDir() / folder / kFiles[f].name));
    });
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return fuzzing::mutateNumbers(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto& dir = fuzzing::workFolder();
    const Selector pick(data[0]);
    const std::string file = kFiles[pick.file].name;
    const std::string shipped = fuzzing::readWhole(fuzzing::sourceDir() / "data" / file);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzzing::writeWhole(dir / file, bytes);
    // Every input writes the new-game data afresh: fuzzed, or starting on its day.
    const Start& start = kStarts[pick.start][pick.promotion == Promotion::second];
    if (file != shell::kNewGameData) fuzzing::writeWhole(dir / shell::kNewGameData, startingOn(start, pick.promotion));

    CountingDice dice;
    Dialogs dialogs;
    platform::FixedClock clock;
    platform::SignaturePictures pictures;
    platform::Files files(dir);
    game::Game g({dice, dialogs, clock, pictures, files});
    g.world.show();

    g.dispatch([&] { g.world.startNewGame.click(); });
    if (g.desktop.top() != &g.promotionChoice) {
        fuzzing::check(!dialogs.messages.empty(), "the new game stopped without a word");
        fuzzing::check(g.world.playername.empty() && g.world.wcw.count() == 0 && g.world.wwf.count() == 0 &&
                           g.world.ecw.count() == 0 && g.world.other.count() == 0 && g.world.wcwmanagers.empty() &&
                           g.world.wwfmanagers.empty(),
                       "a refused new game left source rosters behind");
    } else {
        auto& choice = g.promotionChoice;
        g.dispatch([&] { (pick.promotion == Promotion::first ? choice.firstLogo : choice.secondLogo).click(); });
        if (g.desktop.top() != &g.main) {
            fuzzing::check(!dialogs.messages.empty(), "the promotion choice stopped without a word");
            fuzzing::check(g.roster.table.count() == 0 && g.main.day.empty() && g.world.info.empty(),
                           "a refused promotion choice left a half-built game");
        } else {
            playWeek(g, pick.sensible, std::hash<std::string_view>{}(bytes));
        }
    }
    fuzzing::writeWhole(dir / file, shipped);
    return 0;
}
