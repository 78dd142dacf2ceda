#include "platform/play_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

bool isSet(const char* value) { return value && *value; }

// Makes `folder`, and those it lies in, where it is not a folder already:
// nothing when it is one, else why not. `inTheWay` where a file stands
// there; where a link leads nowhere, or to itself, what the look through it
// says; else why it could not be made.
std::string makeFolder(const fs::path& folder, const std::string& inTheWay) {
    std::error_code ec, ignored;
    fs::create_directories(folder, ec);
    const std::error_code made = ec;
    if (fs::is_directory(folder, ec)) return {};
    const fs::file_type there = fs::symlink_status(folder, ignored).type();
    if (there == fs::file_type::symlink && ec) return ec.message();
    if (there != fs::file_type::not_found && there != fs::file_type::none) return inTheWay;
    return (made ? made : ec).message();
}

}  // namespace

fs::path playFolderPath(const char* xdgDataHome, const char* home) {
    if (isSet(xdgDataHome) && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "brawlhaven";
    if (isSet(home)) return fs::path(home) / ".local" / "share" / "brawlhaven";
    return {};
}

std::vector<fs::path> shippedDataPlaces(const fs::path& program, const fs::path& installedData) {
    const fs::path folder = program.parent_path();
    return {(folder / installedData).lexically_normal(), folder / kBuildDataLink};
}

fs::path runningProgram(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
    return fs::absolute(argv0 ? argv0 : "", ec);
}

PlayFolder PlayFolderFiller::prepare(const fs::path& program, const fs::path& installedData, const char* xdgDataHome,
                                     const char* home) const {
    PlayFolder out{playFolderPath(xdgDataHome, home), {}};
    if (out.folder.empty()) {
        out.error = "no play folder: neither XDG_DATA_HOME nor HOME names a folder";
        return out;
    }
    const std::vector<fs::path> places = shippedDataPlaces(program, installedData);
    // The first place a look failed at, and why: it may hold the data, unseen.
    fs::path unseenPlace;
    std::error_code unseen;
    for (const fs::path& place : places) {
        std::error_code ec;
        const fs::file_type type = fs::status(place, ec).type();
        if (type == fs::file_type::directory) {
            out.error = fill(place, out.folder);
            return out;
        }
        if (type == fs::file_type::none && !unseen) {
            unseenPlace = place;
            unseen = ec;
        }
    }
    const std::string cannot = "the play folder " + quoted(out.folder) + " cannot be filled: the shipped data ";
    if (unseen) {
        out.error = cannot + "in " + quoted(unseenPlace) + " cannot be read: " + unseen.message();
        return out;
    }
    // An installed game names its installed data; a build folder, its link.
    std::error_code ec;
    out.error = cannot + "is not in " + quoted(fs::is_symlink(places[1], ec) ? places[1] : places[0]);
    return out;
}

std::string PlayFolderFiller::fill(const fs::path& shipped, const fs::path& play) const {
    const std::string folder = "the play folder " + quoted(play);
    const std::string notMade = makeFolder(play, "it is a file, not a folder");
    if (!notMade.empty()) return folder + " cannot be made: " + notMade;
    const Files files(play);
    // What a start that stopped mid-copy, or a save's undo cut short, left
    // under a working name goes at the next start, in every folder filled.
    files.clearLeftovers("");
    std::error_code walk, ec, ignored;
    for (fs::recursive_directory_iterator it(shipped, walk), end; !walk && it != end; it.increment(walk)) {
        const fs::path name = it->path().lexically_relative(shipped);
        const fs::path target = play / name;
        if (it->is_directory(ignored)) {
            const std::string inner = makeFolder(target, "a file of that name is in the way");
            if (!inner.empty())
                return folder + " cannot be filled: the folder " + quoted(name) + " cannot be made: " + inner;
            files.clearLeftovers(name.string());
            continue;
        }
        const auto theirs = [&] { return fs::symlink_status(target, ec).type() != fs::file_type::not_found; };
        if (theirs()) {
            if (!ec) continue;  // the player's, whatever he made of it
            // A name that cannot be looked at may hold the player's edit: never written over.
            return folder + " cannot be filled: " + quoted(name) + " cannot be looked at: " + ec.message();
        }
        // The target appears only when whole, and never over a file the
        // player put there while it was copied.
        const std::error_code written = files.write(
            name.string(), [&](NewFile& out) { return copyBytes(it->path(), out); }, Files::Target::keep);
        if (written == std::errc::file_exists && theirs() && !ec) continue;
        if (written)
            return folder + " cannot be filled: " + quoted(name) + " cannot be copied from " + quoted(shipped) + ": " +
                   written.message();
    }
    if (walk)
        return folder + " cannot be filled: the shipped data in " + quoted(shipped) +
               " cannot be read: " + walk.message();
    return {};
}

std::error_code PlayFolderFiller::copyBytes(const fs::path& from, NewFile& out) const {
    // A copy of our own rather than the library's, which reports a short copy
    // onto a full disk as an input/output error. The copy is made afresh, so it
    // is the player's to edit, however the shipped file was protected.
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return {errno, std::generic_category()};
    std::error_code ec;
    char buffer[1 << 16];
    while (!ec && !out.error()) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0) break;
        if (n > 0)
            out.append({buffer, static_cast<size_t>(n)});
        else if (errno != EINTR)
            ec = {errno, std::generic_category()};
    }
    ::close(in);
    return ec ? ec : out.error();
}

}  // namespace platform
