#pragma once
// What the fuzz targets share: a working folder filled from the shipped data,
// dialogs that answer every box and keep what was shown, a check that stops
// the run with a message, and the writing of each target's seed inputs.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"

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

// A working folder of this process, holding a copy of the shipped data.
inline const fs::path& workFolder() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("brawlhaven_fuzz_" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        for (auto& e : fs::directory_iterator(sourceDir() / "data"))
            if (e.is_regular_file()) fs::copy_file(e.path(), d / e.path().filename());
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(workFolder(), ec);
        });
        return d;
    }();
    return dir;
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

}  // namespace fuzzing
