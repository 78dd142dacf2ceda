/*
 * Reads comma-separated fields from a data file's text, tracking the line each field starts on,
 * and builds the messages shown when the file breaks the format. field and readField pull one
 * field at a time, handing double-quoted text to quotedField, and readRecord gathers a record's
 * worth, naming the record in any error. Cached line starts let fieldsOn, isBlankLine and lineSlip
 * look back over whole lines to tell a blank, short or long line that shifted a record. Error text
 * quotes the file through shortened.
 */
#include "state/fields.h"

#include <algorithm>
#include <utility>

#include "state/blanks.h"
#include "state/value.h"

namespace state {

namespace {

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

constexpr const char* kQuotesNotClosed =
    "holds a text whose quotes are not closed. A text in double quotes ends on its own line at its closing "
    "quote, and only a comma or the line's end may follow it. The file reads:\n";
constexpr const char* kTextAfterQuote =
    "holds text after the closing quote of a text in double quotes. Only blanks may stand between that quote "
    "and the next comma or the line's end. The file reads:\n";
constexpr const char* kQuoteInText =
    "holds a double quote inside a text. A text cannot hold a double quote, not even a doubled one. The file "
    "reads:\n";

}  // namespace

std::string shortened(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        // One character as shown: a written-out control character, or a
        // UTF-8 character with its continuation bytes, is kept or cut whole.
        const auto u = static_cast<unsigned char>(text[i]);
        std::string shown;
        // A tab shows as "[tab]" and other control bytes show as their number, so "a\tb" becomes
        // "a[tab]b".
        if (text[i] == '\t')
            shown = "[tab]";
        else if (u < 32 || u == 127)
            shown = "[control character " + state::text(u) + "]";
        else {
            size_t end = i + 1;
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
            shown = text.substr(i, end - i);
            i = end - 1;
        }
        ++i;
        // A piece that would carry the text past kQuotedAtMost is dropped whole and an ellipsis
        // closes the text, so no character is ever split.
        if (out.size() + shown.size() > kQuotedAtMost) return out + "\u2026";
        out += shown;
    }
    return out;
}

std::string inQuotes(std::string_view text) { return "\"" + shortened(text) + "\""; }

std::string recordNamed(size_t number, const std::vector<Field>& fields) {
    std::string named = "record " + count(number);
    if (!fields.empty()) named += ", which begins " + inQuotes(fields[0].raw) + ",";
    return named;
}

bool FieldReader::atEnd() const {
    // text_ is a separate look-ahead cursor that never stays behind pos_; atEnd skips blanks and
    // line ends with it, leaving pos_ and the line count untouched.
    if (text_ < pos_) text_ = pos_;
    while (text_ < s_.size() && (isLineEnd(s_[text_]) || isBlank(s_[text_]))) ++text_;
    return text_ >= s_.size();
}

void FieldReader::skipLineEnd() {
    if (pos_ >= s_.size() || !isLineEnd(s_[pos_])) return;
    if (s_[pos_] == '\r' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
    lineHasField_ = false;
}

std::optional<std::string_view> FieldReader::lineText(std::size_t line) const {
    // Line starts are found lazily and cached, so the text is scanned up to a given line's start
    // only once.
    while (lineStarts_.size() < line && lineStarts_.back() < s_.size()) {
        size_t end = lineStarts_.back();
        while (end < s_.size() && !isLineEnd(s_[end])) ++end;
        if (end < s_.size() && s_[end] == '\r' && end + 1 < s_.size() && s_[end + 1] == '\n') ++end;
        lineStarts_.push_back(std::min(end + 1, s_.size()));
    }
    // Lines count from 1; a line beginning at or after the text's end, as after a final line
    // break, does not exist.
    if (line == 0 || line > lineStarts_.size() || lineStarts_[line - 1] >= s_.size()) return std::nullopt;
    const size_t start = lineStarts_[line - 1];
    const size_t end = std::min(s_.find_first_of("\r\n", start), s_.size());
    return s_.substr(start, end - start);
}

bool FieldReader::isBlankLine(std::size_t line) const {
    const auto text = lineText(line);
    return text && trimmed(*text).empty();
}

std::vector<Field> FieldReader::fieldsOf(std::size_t line) const {
    std::vector<Field> fields;
    FieldReader again(lineText(line).value_or(""));
    while (!again.exhausted()) fields.push_back(again.field());
    return fields;
}

std::size_t FieldReader::fieldsOn(std::size_t line) const {
    const auto text = lineText(line);
    if (!text) return 0;
    std::size_t fields = 1;
    bool inQuotes = false;
    // This is a rough count that only toggles on quotes and never checks the quote rules:
    // `a,"b,c",d` holds 3, and an empty line holds 1.
    for (char c : *text) {
        if (c == '"') inQuotes = !inQuotes;
        if (c == ',' && !inQuotes) ++fields;
    }
    return fields;
}

void FieldReader::skipSeparator() {
    if (pos_ < s_.size() && s_[pos_] == ',') {
        ++pos_;
        afterComma_ = true;
    } else {
        skipLineEnd();
    }
}

Field FieldReader::quotedField() {
    const size_t open = pos_;
    const size_t lineEnd = std::min(s_.find_first_of("\r\n", open), s_.size());
    // The file as it reads from the opening quote to the next comma or line
    // end after `from`.
    auto excerpt = [&](size_t from) {
        const size_t end = std::min(s_.find_first_of(",\r\n", from), s_.size());
        return shortened(s_.substr(open, end - open));
    };
    // The closing quote must lie on the opening quote's line, and a doubled quote right after it
    // counts as a quote inside the text.
    const size_t close = s_.find('"', open + 1);
    if (close >= lineEnd) throw FieldError(kQuotesNotClosed + excerpt(lineEnd));
    if (close + 1 < lineEnd && s_[close + 1] == '"') throw FieldError(kQuoteInText + excerpt(close + 2));
    size_t after = close + 1;
    while (after < lineEnd && isBlank(s_[after])) ++after;
    // A quote just after a comma opens the next field: this text's own closing
    // quote is lost, not followed by text.
    if (after < lineEnd && s_[after] != ',')
        throw FieldError((s_[close - 1] == ',' ? kQuotesNotClosed : kTextAfterQuote) + excerpt(after));
    // The text between the quotes is kept as written and is never read as a number, as an unquoted
    // field's text is.
    std::string inside(s_.substr(open + 1, close - open - 1));
    pos_ = after;
    skipSeparator();
    return {inside, inside, true};
}

Field FieldReader::field() {
    afterComma_ = false;
    // The line is taken before reading, since reading the field also consumes the comma or line
    // end after it and may advance line_.
    const size_t line = line_;
    // Only the first field after a line end starts its line.
    const bool startsLine = !std::exchange(lineHasField_, true);
    Field f = readField();
    f.line = line;
    f.startsLine = startsLine;
    return f;
}

Field FieldReader::readField() {
    while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
    if (pos_ >= s_.size()) return {};
    if (s_[pos_] == '"') return quotedField();
    size_t start = pos_;
    while (pos_ < s_.size() && s_[pos_] != ',' && !isLineEnd(s_[pos_])) ++pos_;
    size_t end = pos_;
    while (end > start && isBlank(s_[end - 1])) --end;
    std::string raw(s_.substr(start, end - start));
    if (raw.find('"') != std::string::npos) throw FieldError(kQuoteInText + shortened(raw));
    skipSeparator();
    // A plain number is rewritten through val and text, so the field's text holds it in the
    // store's own form while raw keeps the file's spelling.
    return {isPlainNumber(raw) ? text(val(raw)) : raw, raw, false};
}

LineSlip lineSlip(const FieldReader& reader, const Field* prior, const std::vector<Field>& record,
                  std::size_t at, std::size_t number, std::size_t width) {
    // The record the slip is looked for from: this one where it begins a
    // line, else the one before it, which then ended inside a line.
    const bool fromThis = !record.empty() && record[0].startsLine;
    if (!fromThis && (!prior || !prior->startsLine)) return {};
    const std::size_t slipped = fromThis ? number : number - 1;
    const std::size_t first = fromThis ? record[0].line : prior->line;
    const std::size_t last = record[at].line;
    for (std::size_t line = first; line <= last; ++line)
        if (reader.isBlankLine(line))
            return {LineSlip::blankLine, "line " + count(line) + kBlankLineMoves};
    auto told = [&](const std::string& lines, std::size_t held) {
        return "record " + count(slipped) + " (" + lines + ") holds " + count(held) + " of its " + count(width) +
               " fields.";
    };
    // The lines from the record's first make up whole records, or the line
    // that would complete it is a whole record of its own: the lines before
    // it ended short. Past a whole record otherwise, a line holds more fields
    // than a record takes; where the record before read whole from it, the
    // rest of the line moved this one.
    std::size_t before = 0;
    for (std::size_t line = first;; ++line) {
        const std::size_t held = reader.fieldsOn(line);
        // Lines that add up to exactly width, or a line that does not exist, mean no slip is
        // found.
        if (held == 0 || before + held == width) return {};
        if (before + held < width) {
            before += held;
            continue;
        }
        if (before == 0 && !fromThis && held < 2 * width)
            return {LineSlip::longLine, told("line " + count(line), held), line};
        if (before == 0 || held != width) return {LineSlip::longLine, ""};
        const std::string lines = line - first == 1 ? "line " + count(first)
                                                    : "lines " + count(first) + " to " + count(line - 1);
        return {LineSlip::shortLine, told(lines, before)};
    }
}

bool readRecord(FieldReader& reader, int fields, size_t number, std::vector<Field>& record) {
    record.clear();
    if (reader.atEnd()) return false;
    for (int k = 0; k < fields; ++k) {
        if (k > 0 && reader.exhausted())
            throw RecordCut("record " + count(number) + " ends after " + text(k) + " of its " + text(fields) +
                            " fields.");
        try {
            record.push_back(reader.field());
        } catch (const FieldError& e) {
            // The record's name is built from the fields read so far, so its first field is quoted
            // when there is one.
            throw FieldError(recordNamed(number, record) + " " + e.what());
        }
    }
    return true;
}

Record texts(std::vector<Field>&& record) {
    Record r;
    r.reserve(record.size());
    for (auto& f : record) r.push_back(std::move(f.text));
    return r;
}

}  // namespace state
