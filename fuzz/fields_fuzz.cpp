// The comma-field reader on any bytes: every record it gives has the fields
// asked for, its lines are judged without fault, a long record's line read
// again to the count judged, and a file cut short or a text's quotes gone
// wrong is a FieldError, nothing worse.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz_support.h"
#include "state/fields.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzing::writeSeedsIfAsked(*argc, *argv, [](const auto& seed) {
        for (const char* folder : {"data", "tests/data/newgame", "tests/data/shownight"})
            for (auto& e : fuzzing::fs::directory_iterator(fuzzing::sourceDir() / folder))
                if (e.path().extension() == ".qx1")
                    for (uint8_t fields : {2, 16, 19}) seed(fields, fuzzing::readWhole(e.path()));
    });
    return 0;
}

namespace {

// A record's lines judged at field `at`: a long record's line is read again
// whole, to the fields its count says.
void judged(const state::FieldReader& records, const state::Field* before, const std::vector<state::Field>& r,
            size_t at, size_t n, size_t fields) {
    const state::LineSlip slip = state::lineSlip(records, before, r, at, n, fields);
    if (!slip.line) return;
    try {
        const size_t again = records.fieldsOf(slip.line).size();
        fuzzing::check(again == records.fieldsOn(slip.line) && again > fields,
                       "a long record's line read again to another count");
    } catch (const state::FieldError&) {
        fuzzing::fail("a long record's line that cannot be read again");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int fields = 1 + data[0] % 24;
    const std::string_view content(reinterpret_cast<const char*>(data + 1), size - 1);
    state::FieldReader records(content);
    std::vector<state::Field> r;
    std::optional<state::Field> before;
    size_t number = 1;
    try {
        for (; state::readRecord(records, fields, number, r); ++number) {
            fuzzing::check(static_cast<int>(r.size()) == fields, "a record with another field count");
            // Any field may be the one that does not fit; its lines are judged without fault.
            for (size_t at = 0; at < r.size(); ++at)
                judged(records, before ? &*before : nullptr, r, at, number, static_cast<size_t>(fields));
            if (!r.empty()) before = r.front();
        }
    } catch (const state::RecordCut&) {
        // A record cut short is judged at its last field, as the readers do.
        fuzzing::check(!r.empty(), "a record cut short before its first field");
        judged(records, before ? &*before : nullptr, r, r.size() - 1, number, static_cast<size_t>(fields));
    } catch (const state::FieldError&) {
    }

    // Field by field, as the new-game data is read: every field moves on, up
    // to a text whose quotes are wrong.
    state::FieldReader reader(content);
    try {
        for (size_t n = 0; !reader.exhausted(); ++n) {
            fuzzing::check(n <= content.size(), "the field reader stands still");
            reader.field();
        }
    } catch (const state::FieldError&) {
    }
    return 0;
}
