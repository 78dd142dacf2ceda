#pragma once
// What the fuzz targets share: a working folder filled from the shipped data,
// dialogs that answer every box and keep what was shown, a check that stops
// the run with a message, the writing of each target's seed inputs, and a
// mutation that sets a file's numbers to boundary numbers.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"
#include "platform/random_dice.h"
#include "state/value.h"

// libFuzzer's own mutation of an input.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace fuzzing {

namespace fs = std::filesystem;

// Stops the run: libFuzzer keeps the input that did it.
[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

// The source folder comes through the environment (scripts/fuzz.sh sets it),
// not the compile line, so another clone reuses the compiler cache.
inline fs::path sourceDir() {
    const char* dir = std::getenv("BRAWLHAVEN_SOURCE_DIR");
    if (!dir || !*dir) fail("no source folder: set BRAWLHAVEN_SOURCE_DIR");
    return dir;
}
inline void check(bool ok, const std::string& what) {
    if (!ok) fail(what);
}

// Answers as a player would who means to go on: a name, OK, and "No".
struct RecordingDialogs : platform::Dialogs {
    std::vector<std::string> messages;
    platform::Answer message(const std::string& text, platform::Buttons buttons, const std::string&) override {
        messages.push_back(text);
        return buttons == platform::Buttons::Ok ? platform::Answer::Ok : platform::Answer::No;
    }
    std::string input(const std::string&, const std::string&, const std::string&) override { return "Fuzz"; }
};

// Memory-backed where the system has one, so that the saves of every input do
// not wait for the disk's flushes.
inline fs::path scratchRoot() {
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return fs::temp_directory_path();
}

// The working folder of this process, holding a copy of the shipped data. A
// function's static owns it, so that it is built on first use and outlives
// every static built after it; it goes when the process exits.
class WorkFolder {
public:
    WorkFolder() : path_(scratchRoot() / ("brawlhaven_fuzz_" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
        for (auto& e : fs::directory_iterator(sourceDir() / "data"))
            if (e.is_regular_file()) fs::copy_file(e.path(), path_ / e.path().filename());
    }
    ~WorkFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline const fs::path& workFolder() {
    static const WorkFolder folder;
    return folder.path();
}

inline std::string readWhole(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline void writeWhole(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A target's inputs are a selector byte and the bytes of a file. Called with
// "--write-seeds=DIR" (libFuzzer passes "--" flags by), a target writes its
// seed inputs there and ends.
inline void writeSeedsIfAsked(
    int argc, char** argv, const std::function<void(const std::function<void(uint8_t, const std::string&)>&)>& seeds) {
    const std::string_view flag = "--write-seeds=";
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a.substr(0, flag.size()) != flag) continue;
        const fs::path dir(a.substr(flag.size()));
        fs::create_directories(dir);
        int n = 0;
        seeds([&](uint8_t selector, const std::string& bytes) {
            writeWhole(dir / ("seed" + std::to_string(n++)), std::string(1, static_cast<char>(selector)) + bytes);
        });
        std::printf("%d seeds written to %s\n", n, dir.c_str());
        std::exit(0);
    }
}

// The boundary numbers of fuzz/numbers.dict, the dictionary scripts/fuzz.sh
// gives libFuzzer, that a reader takes as whole numbers: each end of an int,
// zero, minus one, large crowds.
inline const std::vector<std::string>& boundaryNumbers() {
    static const std::vector<std::string> numbers = [] {
        std::vector<std::string> out;
        std::istringstream dict(readWhole(sourceDir() / "fuzz" / "numbers.dict"));
        for (std::string line; std::getline(dict, line);) {
            const size_t open = line.find('"'), close = line.rfind('"');
            if (line.starts_with('#') || open == std::string::npos || close <= open) continue;
            std::string word = line.substr(open + 1, close - open - 1);
            if (state::isWholeNumber(word) && !state::isTooBig(word)) out.push_back(std::move(word));
        }
        if (out.empty()) fail("fuzz/numbers.dict holds no whole number");
        return out;
    }();
    return numbers;
}

// A field of a comma file or a line file that holds a number: its bytes and
// its place in its line.
struct NumberField {
    size_t begin, end;
    int column;
};

inline std::vector<NumberField> numberFields(std::string_view file) {
    std::vector<NumberField> out;
    size_t begin = 0;
    int column = 0;
    bool quoted = false;
    for (size_t i = 0; i <= file.size(); ++i) {
        const char c = i < file.size() ? file[i] : '\n';
        if (c == '"') quoted = !quoted;
        if (c != '\n' && c != '\r' && (c != ',' || quoted)) continue;
        if (state::isNumber(file.substr(begin, i - begin))) out.push_back({begin, i, column});
        begin = i + 1;
        column = c == ',' ? column + 1 : 0;
        quoted = quoted && c == ',';
    }
    return out;
}

// A mutation for an input of `head` selector bytes and a file: half the time
// libFuzzer's own, else the file's numbers set to boundary numbers: one
// field, one column of every record, or about half of all. A number at an
// int's end in the one field a rule reads is a needle that byte-wise
// mutation of a whole file does not find in hours.
inline size_t mutateNumbers(uint8_t* data, size_t size, size_t maxSize, unsigned seed, size_t head = 1) {
    platform::RandomDice dice(seed);
    if (size <= head || dice.draw(2) == 1) return LLVMFuzzerMutate(data, size, maxSize);
    const std::string_view file(reinterpret_cast<const char*>(data + head), size - head);
    const std::vector<NumberField> fields = numberFields(file);
    if (fields.empty()) return LLVMFuzzerMutate(data, size, maxSize);
    // Half the time an end of the int, the likeliest to overflow a rule's sum.
    const auto& numbers = boundaryNumbers();
    const auto ends = std::minmax_element(numbers.begin(), numbers.end(),
                                          [](const auto& a, const auto& b) { return state::val(a) < state::val(b); });
    auto number = [&] {
        if (dice.draw(2) == 1) return dice.draw(2) == 1 ? *ends.first : *ends.second;
        return numbers[dice.draw(static_cast<int>(numbers.size())) - 1];
    };
    const int mode = dice.draw(3);
    const NumberField& picked = fields[dice.draw(static_cast<int>(fields.size())) - 1];
    const std::string one = number();
    std::string out(reinterpret_cast<const char*>(data), head);
    size_t at = 0;
    for (const NumberField& f : fields) {
        const bool set = mode == 1 ? &f == &picked : mode == 2 ? f.column == picked.column : dice.draw(2) == 1;
        if (!set) continue;
        out.append(file.substr(at, f.begin - at)).append(mode == 3 ? number() : one);
        at = f.end;
    }
    out.append(file.substr(at));
    if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::copy(out.begin(), out.end(), data);
    return out.size();
}

}  // namespace fuzzing
