#pragma once
// What each column of a roster or managers file holds, so that a new game can
// check a file field by field as it reads it. A slip that shifts the fields (a
// comma in a text that lost its quotes, a field left out) soon puts a text
// where a number belongs, and two slips that cancel out in the count of
// fields still show there.
#include <string_view>

namespace roster {

enum class Kind {
    text,       // any text: names, moves and ring styles are not judged
    whole,      // a whole number; its range is not judged
    alignment,  // "Face" or "Heel"
    contract,   // a month's name and a year, as the calendar writes them: "December 2002"
    sex,        // a manager's "m" or "f"
};

// A column of a data file: its name, as the README gives it, and its kind.
struct Column {
    const char* name;
    Kind kind;
};

// True when the field is of the kind, as the rules that read it compare it.
bool fits(Kind kind, std::string_view field);

// What a column of the kind takes, in the player's words: "a whole number".
const char* described(Kind kind);

}  // namespace roster
