#pragma once
// The comma-field syntax of the data files: fields end at a comma or a line
// end, blanks before a field are skipped, a field in double quotes keeps its
// commas and blanks, an unquoted number is stored in plain decimal form, and
// records are counted in fields, not lines.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace state {

// What is wrong where the fields of a file stop making sense; the message is
// the player's, ready for a box after the file's name.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A file that ends inside a record, which the lines before can explain.
struct RecordCut : FieldError {
    using FieldError::FieldError;
};

struct Field {
    std::string text;  // as stored: an unquoted number in plain decimal form ("075" is "75")
    std::string raw;   // as the file holds it, without its quotes and the blanks around it
    bool quoted = false;
    std::size_t line = 0;     // the file's line it stands on, from 1
    bool startsLine = false;  // the first field of its line
};

class FieldReader {
public:
    explicit FieldReader(std::string_view content) : s_(content) {}

    // Tested before each record. Only blank lines left count as the end, so a
    // trailing blank line never starts a record of empty fields.
    bool atEnd() const;
    // True when not a single character is left; inside a record only this ends it.
    // A comma just read promises one more field, even at the very end.
    bool exhausted() const { return pos_ >= s_.size() && !afterComma_; }
    // A text in double quotes ends on its own line at its closing quote, with
    // only blanks after it before the comma or the line's end, and no text
    // holds a double quote: anything else throws a FieldError that quotes the
    // file there, and the reader is not to be read on.
    Field field();

    // The fields line `line` (from 1) holds as the reader counts them, a
    // blank line's one empty field among them; 0 past the file's end.
    std::size_t fieldsOn(std::size_t line) const;
    // Line `line` holds nothing but blanks.
    bool isBlankLine(std::size_t line) const;
    // The fields of line `line`, which the reader has read whole, read again
    // as a file of that line alone would be.
    std::vector<Field> fieldsOf(std::size_t line) const;

private:
    // The text of line `line` (from 1), without its end; none past the file's end.
    std::optional<std::string_view> lineText(std::size_t line) const;
    Field readField();
    Field quotedField();
    void skipLineEnd();
    void skipSeparator();
    std::string_view s_;
    size_t pos_ = 0;
    bool afterComma_ = false;
    std::size_t line_ = 1;
    bool lineHasField_ = false;
    mutable std::vector<std::size_t> lineStarts_{0};
    // Where atEnd last found text; blanks before it are not looked at again, so
    // a file of many blank lines is read in one pass.
    mutable size_t text_ = 0;
};

using Record = std::vector<std::string>;

// A record as a box names it, before what it holds: `record 3, which begins
// "First Two",`, or `record 3` when not even its first field could be read.
std::string recordNamed(size_t number, const std::vector<Field>& fields);

// What a box says of a roster file without a single record: the rules take a
// roster's first record for its reserved row, so a wrestler would stand in
// its place, or nobody at all.
inline constexpr const char* kNoReservedRow =
    "holds no records. The first record of a roster is a reserved row that is never shown, and the game cannot do "
    "without it.";

// What a box says of a blank line, after "line 11" or "Line 11".
inline constexpr const char* kBlankLineMoves =
    " is blank, and a blank line is read as an empty field, which moves every field after it one column on.";

// A box quotes at most this many bytes of a file, a few lines' worth, so that
// a long line cannot push the box off the screen.
constexpr size_t kQuotedAtMost = 240;

// Text as a box quotes it: a tab or another control character written out,
// so that it can be read ("[tab]"), and shortened to at most kQuotedAtMost
// bytes as shown, cut between two characters (never inside a written-out one
// or a UTF-8 one) and ended with "…" when cut.
std::string shortened(std::string_view text);
// The text shortened, in double quotes, as a box names what a file holds.
std::string inQuotes(std::string_view text);

// How the fields of a record stand on the file's lines, judged where one of
// them does not fit its column, for a file laid out a record a line as the
// shipped ones are: a blank line before it, read as an empty field, or a line
// that ended before its record did moves every field after it, and a line
// holding more fields than a record takes can be a text that lost its quotes.
// A line holding a record that fits and part of the next is told at that
// record, as a short one is, not at the next, which the rest of the line
// moved.
struct LineSlip {
    enum Kind { none, blankLine, shortLine, longLine } kind = none;
    std::string told;      // what a box says of a blank line, or of a short or such a long record
    std::size_t line = 0;  // such a long record's line, whose fields can show a text split at a comma
};
// Field `at` of record `number` (from 1), `prior` the first field of the
// record before it (none for the first), of `width` fields each.
LineSlip lineSlip(const FieldReader& reader, const Field* prior, const std::vector<Field>& record,
                  std::size_t at, std::size_t number, std::size_t width);

// Reads record `number` (from 1) of `fields` fields into `record`; false when
// the file has no more. A file that ends inside a record throws RecordCut
// saying which record is cut short, with the fields read in `record`; a text
// whose quotes are wrong throws FieldError.
// Read one at a time, a record with a fault the caller finds is told before
// the end of the file is reached.
bool readRecord(FieldReader& reader, int fields, size_t number, std::vector<Field>& record);

// The texts of a record's fields, as stored.
Record texts(std::vector<Field>&& record);

}  // namespace state
