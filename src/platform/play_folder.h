#pragma once
// The play folder: the one folder the game reads its data files from and
// writes its saves into, whatever folder it is started in. At start it gets
// every shipped file it lacks; a file the player has is never replaced, so a
// deleted one comes back and an edited one stays.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

class NewFile;

// The link a build folder holds beside the program to the source tree's data;
// its name is the build's.
inline constexpr const char* kBuildDataLink = BRAWLHAVEN_BUILD_DATA_LINK;

struct PlayFolder {
    std::filesystem::path folder;
    std::string error;  // one line naming the folder and what is wrong; empty when ready
};

// ${XDG_DATA_HOME:-$HOME/.local/share}/brawlhaven from the two values as the
// environment holds them (null when unset). A relative XDG_DATA_HOME counts as
// unset, as the base-directory convention has it. Empty when neither gives one.
std::filesystem::path playFolderPath(const char* xdgDataHome, const char* home);

// The places the shipped data may be, in order: the installed data folder,
// `installedData` relative to the program's folder, then a build folder's link.
std::vector<std::filesystem::path> shippedDataPlaces(const std::filesystem::path& program,
                                                     const std::filesystem::path& installedData);

// The running program's own file, or argv[0] made absolute where the system
// cannot tell.
std::filesystem::path runningProgram(const char* argv0);

class PlayFolderFiller {
public:
    virtual ~PlayFolderFiller() = default;

    // Finds the play folder and the shipped data, makes the folder and copies
    // in every shipped file it lacks.
    PlayFolder prepare(const std::filesystem::path& program, const std::filesystem::path& installedData,
                       const char* xdgDataHome, const char* home) const;

    // Copies every file under `shipped` that `play` lacks, each to a working
    // name first (Files::write), flushed to the disk and renamed only when
    // whole, never over a file the player has; and removes what writes that
    // stopped left under a working name in every folder it fills. Empty, or
    // what went wrong, in the system's words.
    std::string fill(const std::filesystem::path& shipped, const std::filesystem::path& play) const;

protected:
    // Writes the bytes of `from` into `out`, a new file the player's to edit.
    // Virtual so that a test can make a copy fail halfway.
    virtual std::error_code copyBytes(const std::filesystem::path& from, NewFile& out) const;
};

}  // namespace platform
