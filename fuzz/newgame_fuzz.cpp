// The new game's data files on any bytes: the selector byte names the file
// the input replaces, the promotion picked and who books the shows. Either the
// game starts, or a message box says what is wrong and the game is as it was
// before the click. A game that starts is played for a week, its show nights
// booked by the benchmark's sensible player or the soak's random booker, so
// that a value the readers take but no rule can hold shows under the
// sanitizers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "game/game.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/random_dice.h"
#include "sensible_player.h"
#include "support/play.h"

namespace {

constexpr std::array<const char*, 11> kFiles = {
    "wcw.qx1",     "wwf.qx1",     "ecw.qx1",         "otherbig.qx1", "wcwmanagers.qx1", "wwfmanagers.qx1",
    "wwfinfo.txt", "wcwinfo.txt", "newgamedata.qx1", "wwf1.qx1",     "wcw1.qx1"};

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

// The selector: the file, then the promotion, then the booker.
struct Selector {
    size_t file;
    bool first, sensible;
    explicit Selector(uint8_t b)
        : file(b % kFiles.size()), first(b / kFiles.size() % 2 == 0), sensible(b / kFiles.size() / 2 % 2 == 0) {}
    static uint8_t of(size_t file, bool first, bool sensible) {
        return static_cast<uint8_t>(file + kFiles.size() * (!first + 2 * !sensible));
    }
};

// Seven days from the main screen, each show night booked as the selector
// says; the sensible player does his office work too. A night the booker
// cannot play through ends the week: the sanitizers have watched it so far.
void playWeek(game::Game& g, bool sensible, uint64_t seed) {
    platform::RandomDice choices(seed);
    play::Booker random{g, [&choices](int n) { return choices.draw(n) - 1; }};
    bench::SensiblePlayer player(g);
    for (int day = 0; day < 7 && !g.ended(); ++day) {
        g.dispatch([&] { g.main.nextDay.click(); });
        const bool show = g.desktop.top() == &g.booking;
        if (show || (g.desktop.top() == &g.roster && g.main.booking == "t")) {
            const bool played = !sensible ? random.playNight() : show ? player.playNight() : player.playTournament();
            if (!played) return;
        }
        play::backToMain(g);
        if (sensible) player.manage();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::writeSeedsIfAsked(*argc, *argv, [](const auto& seed) {
        for (uint8_t f = 0; f < kFiles.size(); ++f)
            for (const char* folder : {"data", "tests/data/newgame"})
                for (bool sensible : {true, false})
                    seed(Selector::of(f, f % 2 == 0, sensible),
                         fuzzing::readWhole(fuzzing::sourceDir() / folder / kFiles[f]));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto& dir = fuzzing::workFolder();
    const Selector pick(data[0]);
    const std::string file = kFiles[pick.file];
    const std::string shipped = fuzzing::readWhole(fuzzing::sourceDir() / "data" / file);
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzzing::writeWhole(dir / file, bytes);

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
        g.dispatch([&] { (pick.first ? g.promotionChoice.firstLogo : g.promotionChoice.secondLogo).click(); });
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
