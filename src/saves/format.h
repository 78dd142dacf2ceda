#pragma once
// The saved-game format, declared once: the files of a save folder in the
// order they are written and read, and for each file the stores it holds, in
// line order. The writer and the reader both walk these tables, so they cannot
// drift apart.
#include <functional>
#include <string>
#include <vector>

#include "game/fwd.h"
#include "state/kinds.h"

namespace saves {

// Lines of text by column: a single value is one column of one line, a list
// one column of one line per item, a table of records one column per field.
using Columns = std::vector<std::vector<std::string>>;

// One store of the game as a saved file sees it. Each of its columns has the
// kind of what the game writes there; a loaded save is checked by it. An empty
// line is read as the game reads an empty store, and taken whatever the kind,
// unless the store is one the game cannot go on without.
struct Store {
    enum class Form {
        Text,    // one line, the text as held
        Number,  // one line in print-number form: " 3000 ", "-5 "
        List,    // one line per item
        Table,   // one line per field of each record
    };
    Form form;
    const char* name;  // the store as the code names it, for messages and tests
    std::vector<state::Column> columns;  // one, or a table's fields in order
    std::function<Columns(game::Game&)> read;
    // Replaces the store's value; a number column holds already checked lines.
    std::function<void(game::Game&, Columns&&)> apply;
    bool emptyTaken;  // false where an empty line is taken only as the kind takes one

    int width() const { return static_cast<int>(columns.size()); }  // lines per record
};

struct SavedFile {
    enum class Layout {
        Values,   // one line per store, a fixed count; lines past it are ignored
        Records,  // records of one line per column, as many as the first column has items
        Marked,   // two lists, the second after a line "****"
    };
    const char* name;  // lower case, as written
    Layout layout;
    std::vector<Store> stores;

    int width() const;  // lines per record
};

// The files of a save folder, in the order they are written and read.
const std::vector<SavedFile>& savedFiles();

// The marker line between the two lists of a Marked file.
inline constexpr const char* kMarker = "****";

// Print-number form of a whole number: " 3000 ", "-5 ".
std::string printNumber(long long n);

}  // namespace saves
