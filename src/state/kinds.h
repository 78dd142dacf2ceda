#pragma once
// The kinds of value a file holds: each column of a roster or managers file,
// each value of the settings and the new-game data, and each store of a saved
// game, so that every reader checks a file field by field by one rule and says
// in one way what a place takes. A slip that shifts the fields (a comma in a
// text that lost its quotes, a field left out) soon puts a text where a number
// belongs, and two slips that cancel out in the count of fields still show
// there.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/fields.h"

namespace state {

enum class Kind {
    text,       // any text: names, moves and ring styles are not judged
    whole,      // a whole number an int holds; no narrower range is judged
    alignment,  // "Face" or "Heel"
    contract,   // a month's full name and a year, as the calendar writes them: "December 2002"
    sex,        // a manager's "m" or "f"
    // Where the rules read nothing as 0, or as no target at all:
    wholeOrEmpty,   // a whole number or nothing
    numberOrEmpty,  // a number, a point allowed ("4.5"), or nothing
    month,          // a month's full name, as the calendar holds it
    weekday,        // a weekday's full name, as the calendar holds it
    year,           // a whole number from 1, as the calendar steps it and a contract's expiry writes it
    // What a saved game holds of a screen, in the print-number form the save
    // writes (" 33023 "):
    colour,    // a colour: a whole number from 0 to 4294967295
    barWidth,  // a heat bar's width: a whole number from -2147483648 to 4294967295,
               // held at the ends of what an int holds when drawn
    // Switches the rules compare as exact text; blanks around are dropped:
    profile,  // "1" or "2", the promotion profile
    yesNo,    // "Yes" or "No"
};

// A column of a data file: its name, as the README gives it, and its kind.
struct Column {
    const char* name;
    Kind kind;
};

// A record's member and the column of a data file that fills it.
// A record's table of these, in the file's order, is its one list of columns:
// the reader fills the members by it, the save format writes them by it, and
// the check and the README's lists take its names and kinds.
template <class Record>
struct MemberColumn {
    std::string Record::*member;
    Column column;
};
// The column of `member`, named as the member is spelt.
#define MEMBER_COLUMN(Record, member, kind) \
    state::MemberColumn<Record> { &Record::member, {#member, state::Kind::kind} }

// The columns of a record's members, in order, as the reader checks a file.
template <class Record, std::size_t N>
constexpr std::array<Column, N> columnsOf(const std::array<MemberColumn<Record>, N>& fields) {
    std::array<Column, N> columns{};
    for (std::size_t c = 0; c < N; ++c) columns[c] = fields[c].column;
    return columns;
}

// True when the field, as the file holds it, is of the kind, as the rules that
// read it compare it.
bool fits(Kind kind, std::string_view field);

// True when the field is a number of the kind's form, only too big for the game.
bool tooBig(Kind kind, std::string_view field);

// True when the field is plainly of the kind, only spelt wrong ("face",
// "Sept 2000", "F", "75.5"), so that no shifted text need explain it.
bool misspelt(Kind kind, std::string_view field);

// The one spelling a field that fits is stored in: a whole number's plain
// digits (" 0", "+2", "00", "-0" and "5.0" are "0", "2", "0", "0" and "5"), a
// number or a switch without blanks, nothing for blanks alone; `stored`
// otherwise, which is the field as the reader keeps it.
std::string spelt(Kind kind, std::string_view field, std::string stored);

// What a column of the kind takes, in the player's words: "a whole number".
const char* described(Kind kind);

// A field checked by its kind: stored in its one spelling when it fits.
bool take(Field& f, Kind kind);

// A field the game itself may have written: one that fits its kind, or a
// number of the kind's form grown past what an int holds (a balance after long
// years), which the rules hold at that end. Either is stored in its one
// spelling ("+99999999999" as "99999999999"), so that a year compares as the
// contract expiries written from it.
bool takeWritten(Field& f, Kind kind);

// The hint a box gives where a text that lost its quotes can have been split.
inline constexpr const char* kCommaInText = "A comma inside a text needs the text in double quotes.";

// A line holding more fields than a record, from a record's first, can hold a
// text split at a comma: a field in a text column unquoted, and the one after
// it too, as the two halves of a text that lost its quotes are.
bool maySplitText(const std::vector<Field>& line, std::span<const Column> columns);

// What a field holds that its kind does not take, as the file holds it, for a
// box: `holds "x"<where>, which takes a whole number.` The comma hint is given
// only where a text pushed on by a comma that lost its quotes can explain the
// field (`commaSplit`: a line of a comma file holds more fields than a record
// takes), and not for one in quotes, nor for the kind's own sort spelt wrong
// ("face", "F", "Sept 2000", "75.5").
std::string holds(const Field& f, Kind kind, const std::string& where, bool commaSplit);

}  // namespace state
