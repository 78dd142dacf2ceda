#pragma once
// A Game on the scripted platform, in a fresh working folder of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace testing_support {

// The source folder: ctest names it in the environment; a test run by hand
// from a build folder inside the tree finds it above its executable.
inline std::filesystem::path sourceDir() {
    static const std::filesystem::path dir = [] {
        namespace fs = std::filesystem;
        if (const char* env = std::getenv("BRAWLHAVEN_SOURCE_DIR"); env && *env) return fs::path(env);
        std::error_code ec;
        for (fs::path p = fs::read_symlink("/proc/self/exe", ec).parent_path(); p.has_relative_path();
             p = p.parent_path())
            if (fs::exists(p / "tests" / "data", ec) && fs::exists(p / "CMakeLists.txt", ec)) return p;
        throw std::runtime_error("no source folder: set BRAWLHAVEN_SOURCE_DIR");
    }();
    return dir;
}
inline std::filesystem::path shippedData() { return sourceDir() / "data"; }
inline std::filesystem::path fixtures() { return sourceDir() / "tests" / "data"; }

// Where tests make their folders: memory-backed where the system has one, so
// that the thousands of saves the tests make do not wait for the disk's flushes.
inline std::filesystem::path scratchRoot() {
    static const std::filesystem::path root = [] {
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
            return std::filesystem::path("/dev/shm");
        return std::filesystem::temp_directory_path();
    }();
    return root;
}

// A fresh temporary folder, removed when the object goes.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "_" + info->name() : "brawlhaven";
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = scratchRoot() /
                ("brawlhaven_" + name + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

    // Copies every file of a folder in (fixtures, or the shipped data).
    void fillFrom(const std::filesystem::path& from) const {
        for (auto& e : std::filesystem::directory_iterator(from))
            if (e.is_regular_file())
                std::filesystem::copy_file(e.path(), path_ / e.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
    }
    void write(const std::string& name, const std::string& content) const {
        const std::filesystem::path file = path_ / name;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        FILE* f = std::fopen(file.c_str(), "wb");
        if (!f) {
            ADD_FAILURE() << "cannot write " << file;
            return;
        }
        const bool written = std::fwrite(content.data(), 1, content.size(), f) == content.size();
        if (std::fclose(f) != 0 || !written) ADD_FAILURE() << "cannot write " << file;
    }

private:
    std::filesystem::path path_;
};

// The player of a game on the real dice: OK to every box, Yes to the venue,
// No to any other question, "Ann" for any name asked; every text shown is kept.
struct PlayerDialogs : platform::Dialogs {
    std::vector<std::string> texts;
    platform::Answer message(const std::string& text, platform::Buttons b, const std::string&) override {
        texts.push_back(text);
        if (b == platform::Buttons::Ok) return platform::Answer::Ok;
        return text == "Confirm Booking?" ? platform::Answer::Yes : platform::Answer::No;
    }
    std::string input(const std::string&, const std::string&, const std::string&) override { return "Ann"; }
};

// The calendar the main screen shows: "Monday", "14", "September", "1998".
inline void setDate(game::Game& game, const std::string& day, const std::string& number, const std::string& month,
                    const std::string& year) {
    auto& m = game.main;
    m.day = day;
    m.number = number;
    m.month = month;
    m.year = year;
}

// A Game on the platform's services, with the dice and dialogs of the
// caller's choice; the dice are made from the constructor's arguments.
// Construct, fill the folder, then use `game`.
template <class DiceT, class DialogsT>
struct GameOn {
    template <class... DiceArgs>
    explicit GameOn(DiceArgs&&... diceArgs) : dice(std::forward<DiceArgs>(diceArgs)...) {}

    TempFolder folder;
    DiceT dice;
    DialogsT dialogs;
    platform::FixedClock clock{{2026, 12, 12, 10, 30, 0}};
    platform::SignaturePictures pictures;
    platform::Files files{folder.path()};
    std::unique_ptr<game::Game> gamePtr =
        std::make_unique<game::Game>(platform::Services{dice, dialogs, clock, pictures, files});
    game::Game& game = *gamePtr;

    // Runs a handler as the front end would; false once the program has ended.
    template <class F>
    bool run(F&& f) {
        return game.dispatch(std::forward<F>(f));
    }

    void date(const std::string& day, const std::string& number, const std::string& month, const std::string& year) {
        setDate(game, day, number, month, year);
    }
};

// The scripted platform and a Game on it: every draw and every box must be
// scripted on `dice` and `dialogs`. A fixture for TEST_F derives from both
// ::testing::Test and TestGame.
using TestGame = GameOn<platform::ScriptedDice, platform::ScriptedDialogs>;

}  // namespace testing_support
