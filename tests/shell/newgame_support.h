#pragma once
// A game in a working folder filled from the new-game fixtures, up to the
// title screen or the promotion choice.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shell/new_game.h"
#include "support/harness.h"

namespace newgame_support {

inline std::filesystem::path fixtureFolder() { return testing_support::fixtures() / "newgame"; }

inline std::string fixture(const std::string& name) {
    std::ifstream in(fixtureFolder() / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct NewGameFolder : testing_support::TestGame {
    NewGameFolder() {
        folder.fillFrom(fixtureFolder());
        game.world.show();
    }
    void remove(const std::string& name) { std::filesystem::remove(folder.path() / name); }
    // Whatever the file was made into (a link, a folder) goes first.
    void mend(const std::string& name) {
        std::filesystem::remove_all(folder.path() / name);
        folder.write(name, fixture(name));
    }
    // The first `n` lines of a fixture file.
    void cut(const std::string& name, int n) {
        std::istringstream in(fixture(name));
        std::string line, out;
        for (int i = 0; i < n && std::getline(in, line); ++i) out += line + "\n";
        folder.write(name, out);
    }
    // The folder's file with the first `from` in it made `to`.
    void replace(const std::string& name, const std::string& from, const std::string& to) {
        std::string content = files.read(name).value();
        const auto at = content.find(from);
        ASSERT_NE(at, std::string::npos) << from << " is not in " << name;
        folder.write(name, content.replace(at, from.size(), to));
    }
    // Field `field` (1-based) of line `line` of the folder's file made `value`;
    // no field of that line holds a comma of its own.
    void setField(const std::string& name, int line, int field, const std::string& value) {
        std::istringstream in(files.read(name).value());
        std::string text, out;
        for (int n = 1; std::getline(in, text); ++n) {
            if (n == line) {
                size_t start = 0;
                for (int f = 1; f < field; ++f) start = text.find(',', start) + 1;
                text.replace(start, text.find(',', start) - start, value);
            }
            out += text + "\n";
        }
        folder.write(name, out);
    }
    // Replaces value field `field` (1-based, even) of the new-game data file;
    // its label stays.
    void setStartField(int field, const std::string& value) {
        std::istringstream in(files.read("newgamedata.qx1").value());
        std::string line, out;
        for (int n = 1; std::getline(in, line); ++n) {
            if (n == field / 2) {
                const size_t labelEnd = line[0] == '"' ? line.find('"', 1) : 0;
                line = line.substr(0, line.find(',', labelEnd) + 1) + value;
            }
            out += line + "\n";
        }
        folder.write("newgamedata.qx1", out);
    }
    // Replaces item `item` of an info file, its line `item + 1`.
    void setItem(const std::string& file, int item, const std::string& text) {
        std::istringstream in(files.read(file).value());
        std::string line, out;
        for (int n = 0; std::getline(in, line); ++n) out += (n == item ? text : line) + "\n";
        folder.write(file, out);
    }
    // "START NEW GAME" answered with a name.
    bool startNewGame(const std::string& name = "Player 1") {
        dialogs.expectInput(name, "Enter your name.");
        return run([&] { game.world.startNewGame.click(); });
    }
};

}  // namespace newgame_support
