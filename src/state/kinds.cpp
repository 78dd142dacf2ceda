/*
 * Judges each field against a column's Kind in four ways. fits says whether the rules read it as
 * the kind, tooBig and misspelt tell a near miss from a field a slip has shifted, and spelt gives
 * the spelling it is stored in. take and takeWritten join these for the readers, and holds and
 * described put a failure into a box's words. Every test reads the field's raw text, since an
 * unquoted number's stored text has already been rewritten.
 */
#include "state/kinds.h"

#include <algorithm>
#include <span>

#include "state/blanks.h"
#include "state/calendar.h"
#include "state/letters.h"
#include "state/value.h"

namespace state {

namespace {

bool isName(std::span<const std::string_view> names, std::string_view field) {
    return std::find(names.begin(), names.end(), field) != names.end();
}

// An expiry is matched as the calendar's month, one blank and its year, and
// the calendar writes a year in plain digits.
bool isContract(std::string_view field) {
    // Only the first blank splits the field, so "December 2002" passes, while "December  2002",
    // "december 2002" and "December 02" fail.
    const auto blank = field.find(' ');
    if (blank == std::string_view::npos) return false;
    const std::string_view month = field.substr(0, blank), year = field.substr(blank + 1);
    return isName(kMonths, month) && !year.empty() && year[0] != '0' &&
           std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The field begins with one of the names cut short or in other letter case:
// its first word, of three letters or more, begins one of them ("Sept",
// "december", "Tues").
bool beginsLike(std::span<const std::string_view> names, std::string_view field) {
    // Blanks around the field go first, so the letters counted are those of its first word.
    field = trimmed(field);
    size_t letters = 0;
    while (letters < field.size() && isLetter(field[letters])) ++letters;
    // A word of fewer than three letters, such as "Ju", counts as nothing.
    if (letters < 3) return false;
    return std::any_of(names.begin(), names.end(), [&](std::string_view name) {
        // A word longer than the name never matches. "DEC" and "Sept" begin "December" and
        // "September", but "Decembers" begins nothing.
        return letters <= name.size() && sameLetters(field.substr(0, letters), name.substr(0, letters));
    });
}

// A screen's number in a save: whole, and within what its property holds.
bool isScreenKind(Kind kind) { return kind == Kind::colour || kind == Kind::barWidth; }
bool fitsScreen(Kind kind, std::string_view field) {
    if (!isWholeNumber(field)) return false;
    const double v = val(field);
    // The range is judged on val rather than isTooBig. So a colour runs past 2,147,483,647 up to
    // 4,294,967,295, and only a bar's width may be negative.
    return v >= (kind == Kind::colour ? 0.0 : -2147483648.0) && v <= 4294967295.0;
}

bool isWholeKind(Kind kind) {
    return kind == Kind::whole || kind == Kind::wholeOrEmpty || kind == Kind::year || isScreenKind(kind);
}
bool isNumberKind(Kind kind) { return isWholeKind(kind) || kind == Kind::numberOrEmpty; }
bool mayBeEmpty(Kind kind) { return kind == Kind::wholeOrEmpty || kind == Kind::numberOrEmpty; }

// The words a switch takes, spelt as the rules compare them.
constexpr std::string_view kProfiles[] = {"1", "2"};
constexpr std::string_view kYesNo[] = {"Yes", "No"};
bool isSwitch(Kind kind) { return kind == Kind::profile || kind == Kind::yesNo; }
std::span<const std::string_view> switchWords(Kind kind) {
    if (kind == Kind::profile) return kProfiles;
    return kYesNo;
}

}  // namespace

bool fits(Kind kind, std::string_view field) {
    // Blanks alone fit an empty-allowed kind before any number test is made.
    if (mayBeEmpty(kind) && trimmed(field).empty()) return true;
    switch (kind) {
        case Kind::text: return true;
        case Kind::whole:
        // isTooBig compares the digits without their sign to 2,147,483,647, so "-2147483648" fails
        // here too.
        case Kind::wholeOrEmpty: return isWholeNumber(field) && !isTooBig(field);
        // "0" and "-3" are whole and small enough, yet neither is a year.
        case Kind::year: return isWholeNumber(field) && !isTooBig(field) && val(field) >= 1;
        case Kind::numberOrEmpty: return isNumber(field) && !isTooBig(field);
        // Alignment, sex, month and weekday compare exactly, blanks included, so " Face" fails;
        // only the switches below are trimmed.
        case Kind::alignment: return field == "Face" || field == "Heel";
        case Kind::contract: return isContract(field);
        case Kind::sex: return field == "m" || field == "f";
        case Kind::month: return isName(kMonths, field);
        case Kind::weekday: return isName(kWeekdays, field);
        case Kind::colour:
        case Kind::barWidth: return fitsScreen(kind, field);
        case Kind::profile:
        case Kind::yesNo: return isName(switchWords(kind), trimmed(field));
    }
    return false;
}

bool tooBig(Kind kind, std::string_view field) {
    // A screen's number tells its own range.
    if (!isNumberKind(kind) || isScreenKind(kind)) return false;
    // A year is one from 1 before it is too big, so that no year before the
    // first counts as the game's own.
    if (kind == Kind::year && isNumber(field) && val(field) < 1) return false;
    // A kind with a point is judged by isNumber, the rest by isWholeNumber. "3000000000.5" is too
    // big for numberOrEmpty, but for whole it is not a whole number, so not too big.
    return (kind == Kind::numberOrEmpty ? isNumber(field) : isWholeNumber(field)) && isTooBig(field);
}

bool misspelt(Kind kind, std::string_view field) {
    switch (kind) {
        case Kind::text: return false;
        case Kind::whole:
        case Kind::wholeOrEmpty:
        case Kind::year:
        case Kind::numberOrEmpty:
        case Kind::colour:
        // Any number counts as the kind misspelt, so "75.5" in a whole column is not put down to a
        // shifted text.
        case Kind::barWidth: return isNumber(field);
        // Letter case and blanks are set aside, so "face" and " HEEL " both count.
        case Kind::alignment: return sameLetters(trimmed(field), "Face") || sameLetters(trimmed(field), "Heel");
        case Kind::contract:
        case Kind::month: return beginsLike(kMonths, field);
        case Kind::weekday: return beginsLike(kWeekdays, field);
        case Kind::sex: {
            constexpr std::string_view words[] = {"m", "f", "male", "female"};
            return std::any_of(std::begin(words), std::end(words),
                               [&](std::string_view w) { return sameLetters(trimmed(field), w); });
        }
        // Any number for a profile; a yes or a no in other letters for a switch.
        case Kind::profile: return isNumber(field);
        case Kind::yesNo: return sameLetters(trimmed(field), "Yes") || sameLetters(trimmed(field), "No");
    }
    return false;
}

std::string spelt(Kind kind, std::string_view field, std::string stored) {
    // A switch keeps its own words, only trimmed: " Yes " is stored as "Yes".
    if (isSwitch(kind)) return std::string(trimmed(field));
    if (!isNumberKind(kind)) return stored;
    if (trimmed(field).empty()) return "";
    // val then text rewrite the digits: "0002000" becomes "2000", and minus zero becomes "0"
    // because text tests x == 0.
    if (isWholeKind(kind)) return text(val(field));
    // A number with a point keeps its digits as written: "4.50" stays "4.50".
    return std::string(trimmed(field));
}

const char* described(Kind kind) {
    switch (kind) {
        case Kind::text: return "a text";
        case Kind::whole: return "a whole number";
        case Kind::year: return "a year: a whole number from 1";
        case Kind::alignment: return "Face or Heel";
        case Kind::contract: return "a month's full name with its capital and a year, e.g. December 2002";
        case Kind::sex: return "m or f";
        case Kind::wholeOrEmpty: return "a whole number or nothing";
        case Kind::numberOrEmpty: return "a number or nothing";
        case Kind::month: return "a month's full name with its capital, e.g. January";
        case Kind::weekday: return "a weekday's full name with its capital, e.g. Sunday";
        case Kind::profile: return "1 or 2";
        case Kind::yesNo: return "Yes or No";
        case Kind::colour: return "a colour: a whole number from 0 to 4,294,967,295";
        case Kind::barWidth: return "a bar's width: a whole number from -2,147,483,648 to 4,294,967,295";
    }
    return "";
}

bool take(Field& f, Kind kind) {
    // fits reads raw, because an unquoted number's text has already been rewritten.
    if (!fits(kind, f.raw)) return false;
    f.text = spelt(kind, f.raw, std::move(f.text));
    return true;
}

bool takeWritten(Field& f, Kind kind) {
    if (take(f, kind)) return true;
    // A field that neither fits nor is a too-big number leaves f as it was.
    if (!tooBig(kind, f.raw)) return false;
    f.text = spelt(kind, f.raw, std::move(f.text));
    return true;
}

std::string holds(const Field& f, Kind kind, const std::string& where, bool commaSplit) {
    std::string told = "holds " + inQuotes(f.raw) + where + ", which takes " + described(kind);
    // A too-big field is of the kind's own form, so no comma hint follows.
    if (tooBig(kind, f.raw))
        return told + ", and this one is too big: the game counts from -2,147,483,647 to 2,147,483,647.";
    told += ".";
    // On a line with a possible split, "Smith" in a whole column gets the hint; "75.5" or a quoted
    // field does not.
    if (commaSplit && !f.quoted && !misspelt(kind, f.raw)) told += std::string(" ") + kCommaInText;
    return told;
}

bool maySplitText(const std::vector<Field>& line, std::span<const Column> columns) {
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (columns[c].kind == Kind::text && !line[c].quoted && !line[c + 1].quoted) return true;
    return false;
}

}  // namespace state
