// The comma-field reader on any bytes: every record it gives has the fields
// asked for, and a file cut short or a text's quotes gone wrong is a
// FieldError, nothing worse.
#include <cstddef>
#include <cstdint>
#include <optional>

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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int fields = 1 + data[0] % 24;
    const std::string_view content(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        state::FieldReader records(content);
        std::vector<state::Field> r;
        std::optional<state::Field> before;
        for (size_t n = 1; state::readRecord(records, fields, n, r); ++n) {
            fuzzing::check(static_cast<int>(r.size()) == fields, "a record with another field count");
            // Any field may be the one that does not fit; its lines are judged without fault.
            for (size_t at = 0; at < r.size(); ++at)
                state::lineSlip(records, before ? &*before : nullptr, r, at, n, static_cast<size_t>(fields));
            if (!r.empty()) before = r.front();
        }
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
