#pragma once
// A table of parallel text columns held as records with one member per
// column; Record::columns gives each column's `member`, in order. Item 0 is
// the placeholder row of the file the table was built from.
// As with every list, a record at or past the end (or below 0) reads as empty
// text; what is written to it is dropped.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace state {

template <class Record>
class Table {
public:
    static constexpr size_t kColumns = Record::columns.size();

    int count() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    void clear() { rows_.clear(); }

    Record& operator[](int i) {
        if (i >= 0 && i < count()) return rows_[i];
        past_ = Record{};
        return past_;
    }
    const Record& operator[](int i) const {
        static const Record none{};
        return i >= 0 && i < count() ? rows_[i] : none;
    }

    void append(Record r) { rows_.push_back(std::move(r)); }
    // Record in column order, as read from a file.
    void append(const std::vector<std::string>& fields) {
        Record r;
        for (size_t c = 0; c < kColumns && c < fields.size(); ++c) r.*Record::columns[c].member = fields[c];
        rows_.push_back(std::move(r));
    }
    void remove(int i) {
        if (i >= 0 && i < count()) rows_.erase(rows_.begin() + i);
    }
    // Removes, in one pass, every record from item `from` on that `doomed`
    // picks; the rest keep their order.
    template <class F>
    void removeWhere(F&& doomed, int from = 1) {
        const auto first = rows_.begin() + std::clamp(from, 0, count());
        rows_.erase(std::remove_if(first, rows_.end(), std::forward<F>(doomed)), rows_.end());
    }

    // Field c (0-based, column order) of record i; past the end reads "".
    std::string field(int i, size_t c) const {
        return i >= 0 && i < count() && c < kColumns ? rows_[i].*Record::columns[c].member : std::string();
    }

    // Visits every record whose name equals `name`, from item `from` on; the
    // search never stops at the first match.
    template <class F>
    void forEachNamed(const std::string& name, F&& f, int from = 1) {
        for (int i = from; i < count(); ++i)
            if (rows_[i].names == name) f(rows_[i]);
    }
    bool contains(const std::string& name, int from = 1) const {
        for (int i = from; i < count(); ++i)
            if (rows_[i].names == name) return true;
        return false;
    }

    auto begin() { return rows_.begin(); }
    auto end() { return rows_.end(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<Record> rows_;
    Record past_;  // what a read outside the rows gets, blank each time
};

}  // namespace state
