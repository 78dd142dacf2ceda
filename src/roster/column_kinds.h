#pragma once
// What each column of a roster or managers file holds, so that a new game can
// check a file field by field as it reads it. A slip that shifts the fields (a
// comma in a text that lost its quotes, a field left out) soon puts a text
// where a number belongs, and two slips that cancel out in the count of
// fields still show there.
#include <array>
#include <cstddef>
#include <string>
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

// A record's field read from a data file: the member it fills and its column.
// A record's table of these, in the file's order, is its one list of columns:
// the reader fills the members by it, the save format writes them by it, and
// the check and the README's lists take its names and kinds.
template <class Record>
struct Field {
    std::string Record::*member;
    Column column;
};
// The field of `member`, its column named as the member is spelt.
#define ROSTER_FIELD(Record, member, kind) \
    roster::Field<Record> { &Record::member, {#member, roster::Kind::kind} }

// The columns of a record's fields, in order, as the reader checks a file.
template <class Record, std::size_t N>
constexpr std::array<Column, N> columnsOf(const std::array<Field<Record>, N>& fields) {
    std::array<Column, N> columns{};
    for (std::size_t c = 0; c < N; ++c) columns[c] = fields[c].column;
    return columns;
}

// True when the field is of the kind, as the rules that read it compare it.
bool fits(Kind kind, std::string_view field);

// What a column of the kind takes, in the player's words: "a whole number".
const char* described(Kind kind);

}  // namespace roster
