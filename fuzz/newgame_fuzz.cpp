// The new game's data files on any bytes: the selector byte names the file
// the input replaces and the promotion picked. Either the game starts, or a
// message box says what is wrong and the game is as it was before the click.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "game/game.h"
#include "platform/files.h"
#include "platform/pictures.h"

namespace {

constexpr std::array<const char*, 11> kFiles = {
    "wcw.qx1",     "wwf.qx1",     "ecw.qx1",         "otherbig.qx1", "wcwmanagers.qx1", "wwfmanagers.qx1",
    "wwfinfo.txt", "wcwinfo.txt", "newgamedata.qx1", "wwf1.qx1",     "wcw1.qx1"};

// The same draws for the same input.
struct CountingDice : platform::Dice {
    unsigned n = 0;
    int draw(int sides) override { return static_cast<int>(n++ % static_cast<unsigned>(sides)) + 1; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::writeSeedsIfAsked(*argc, *argv, [](const auto& seed) {
        for (uint8_t f = 0; f < kFiles.size(); ++f)
            for (const char* folder : {"data", "tests/data/newgame"})
                seed(static_cast<uint8_t>(f + kFiles.size() * (f % 2)),
                     fuzzing::readWhole(fuzzing::sourceDir() / folder / kFiles[f]));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto& dir = fuzzing::workFolder();
    const std::string file = kFiles[data[0] % kFiles.size()];
    const bool first = data[0] / kFiles.size() % 2 == 0;
    const std::string shipped = fuzzing::readWhole(fuzzing::sourceDir() / "data" / file);
    fuzzing::writeWhole(dir / file, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    CountingDice dice;
    fuzzing::RecordingDialogs dialogs;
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
        g.dispatch([&] { (first ? g.promotionChoice.firstLogo : g.promotionChoice.secondLogo).click(); });
        if (g.desktop.top() != &g.main) {
            fuzzing::check(!dialogs.messages.empty(), "the promotion choice stopped without a word");
            fuzzing::check(g.roster.table.count() == 0 && g.main.day.empty() && g.world.info.empty(),
                           "a refused promotion choice left a half-built game");
        } else {
            // A started game lives through its first day on what it read.
            g.dispatch([&] { g.main.nextDay.click(); });
        }
    }
    fuzzing::writeWhole(dir / file, shipped);
    return 0;
}
