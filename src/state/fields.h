#pragma once
// The comma-field syntax of the data files: fields end at a comma or a line
// end, blanks before a field are skipped, a field in double quotes keeps its
// commas and blanks, an unquoted number is stored in plain decimal form, and
// records are counted in fields, not lines.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace state {

struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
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
    std::string next();

private:
    void skipLineEnd();
    void skipSeparator();
    std::string_view s_;
    size_t pos_ = 0;
    bool afterComma_ = false;
    // Where atEnd last found text; blanks before it are not looked at again, so
    // a file of many blank lines is read in one pass.
    mutable size_t text_ = 0;
};

using Record = std::vector<std::string>;

// Reads every record of `fields` fields. A file that ends inside a record
// throws FieldError saying which record is cut short. `keep`, when given, sees
// each record as it is read, numbered from 1; once it answers false, reading
// stops and the records so far are given back, so that a fault the caller
// finds early is told before the end of the file is reached.
std::vector<Record> readRecords(std::string_view content, int fields,
                                const std::function<bool(const Record&, size_t number)>& keep = {});

}  // namespace state
