#include "state/fields.h"

#include "state/value.h"

namespace state {

namespace {
bool isLineEnd(char c) { return c == '\n' || c == '\r'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

bool FieldReader::atEnd() const {
    if (text_ < pos_) text_ = pos_;
    while (text_ < s_.size() && (isLineEnd(s_[text_]) || isBlank(s_[text_]))) ++text_;
    return text_ >= s_.size();
}

void FieldReader::skipLineEnd() {
    if (pos_ < s_.size() && s_[pos_] == '\r') {
        ++pos_;
        if (pos_ < s_.size() && s_[pos_] == '\n') ++pos_;
    } else if (pos_ < s_.size() && s_[pos_] == '\n') {
        ++pos_;
    }
}

void FieldReader::skipSeparator() {
    if (pos_ < s_.size() && s_[pos_] == ',') {
        ++pos_;
        afterComma_ = true;
    } else {
        skipLineEnd();
    }
}

std::string FieldReader::next() {
    afterComma_ = false;
    while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
    if (pos_ >= s_.size()) return {};
    if (s_[pos_] == '"') {
        size_t close = s_.find('"', pos_ + 1);
        if (close == std::string_view::npos) close = s_.size();
        std::string field(s_.substr(pos_ + 1, close - pos_ - 1));
        pos_ = close < s_.size() ? close + 1 : close;
        while (pos_ < s_.size() && s_[pos_] != ',' && !isLineEnd(s_[pos_])) ++pos_;
        skipSeparator();
        return field;
    }
    size_t start = pos_;
    while (pos_ < s_.size() && s_[pos_] != ',' && !isLineEnd(s_[pos_])) ++pos_;
    size_t end = pos_;
    while (end > start && isBlank(s_[end - 1])) --end;
    std::string field(s_.substr(start, end - start));
    skipSeparator();
    if (isPlainNumber(field)) return text(val(field));
    return field;
}

std::vector<Record> readRecords(std::string_view content, int fields,
                                const std::function<bool(const Record&, size_t number)>& keep) {
    FieldReader reader(content);
    std::vector<Record> records;
    while (!reader.atEnd()) {
        Record r;
        r.reserve(fields);
        for (int k = 0; k < fields; ++k) {
            if (k > 0 && reader.exhausted())
                throw FieldError("record " + state::text(records.size() + 1) + " ends after " +
                                 state::text(k) + " of its " + state::text(fields) + " fields");
            r.push_back(reader.next());
        }
        records.push_back(std::move(r));
        if (keep && !keep(records.back(), records.size())) break;
    }
    return records;
}

}  // namespace state
