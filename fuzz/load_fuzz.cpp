// The saved-game loader on any bytes: the selector byte names the saved file
// the input replaces in a save of a new game. Either the game loads, and then
// saves and loads again to the same files, or a message box says what is
// wrong and the game is as it was before. A game that loads plays a day.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz_support.h"
#include "game/game.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "saves/format.h"
#include "saves/load_game.h"
#include "saves/save_folder.h"
#include "saves/save_game.h"

namespace {

constexpr const char* kSave = "fuzzed";

struct FixedDice : platform::Dice {
    int draw(int) override { return 1; }
};

// A game on the fuzz folder with everything it needs.
struct Session {
    FixedDice dice;
    fuzzing::RecordingDialogs dialogs;
    platform::FixedClock clock;
    platform::SignaturePictures pictures;
    platform::Files files{fuzzing::workFolder()};
    game::Game game{{dice, dialogs, clock, pictures, files}};
    Session() { game.world.show(); }
};

std::vector<std::string> savedTexts(game::Game& g) {
    std::vector<std::string> out;
    for (const auto& f : saves::savedFiles()) out.push_back(saves::fileText(g, f));
    return out;
}

// The files of a save of a new game, and what a game not yet loaded saves.
struct Pristine {
    std::vector<std::string> saved, untouched;
};

const Pristine& pristine() {
    static const Pristine p = [] {
        Pristine out;
        Session s;
        s.game.dispatch([&] { s.game.world.startNewGame.click(); });
        s.game.dispatch([&] { s.game.promotionChoice.firstLogo.click(); });
        if (s.game.desktop.top() != &s.game.main) fuzzing::fail("the shipped data starts no game");
        out.saved = savedTexts(s.game);
        Session fresh;
        out.untouched = savedTexts(fresh.game);
        return out;
    }();
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::writeSeedsIfAsked(*argc, *argv, [](const auto& seed) {
        const auto& texts = pristine().saved;
        for (size_t f = 0; f < texts.size(); ++f) seed(static_cast<uint8_t>(f), texts[f]);
    });
    const auto& files = saves::savedFiles();
    fuzzing::fs::create_directories(fuzzing::workFolder() / kSave);
    for (size_t f = 0; f < files.size(); ++f)
        fuzzing::writeWhole(fuzzing::workFolder() / kSave / files[f].name, pristine().saved[f]);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return fuzzing::mutateNumbers(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto& files = saves::savedFiles();
    const size_t f = data[0] % files.size();
    const auto path = fuzzing::workFolder() / kSave / files[f].name;
    fuzzing::writeWhole(path, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    Session s;
    s.game.main.whichsave = kSave;
    bool loaded = false;
    s.game.dispatch([&] { loaded = saves::loadgame(s.game); });
    if (!loaded) {
        fuzzing::check(!s.dialogs.messages.empty(), "a refused load said nothing");
        fuzzing::check(s.game.desktop.top() == &s.game.world, "a refused load left the title screen");
        s.game.main.whichsave = "which save?";
        fuzzing::check(savedTexts(s.game) == pristine().untouched, "a refused load changed the game");
    } else {
        // What loaded saves and loads again to the very same files.
        const auto first = savedTexts(s.game);
        fuzzing::check(saves::saveUnlisted(s.game, "fuzzed again"), "a loaded game could not be saved");
        Session again;
        again.game.main.whichsave = "fuzzed again";
        again.game.dispatch([&] { loaded = saves::loadgame(again.game); });
        fuzzing::check(loaded, "a loaded game saved a game that does not load");
        fuzzing::check(savedTexts(again.game) == first, "save, load and save again gave other files");
        // And the loaded game lives through a day on what it read.
        s.game.dispatch([&] { s.game.main.nextDay.click(); });
    }
    fuzzing::writeWhole(path, pristine().saved[f]);
    return 0;
}
