#pragma once
// The working folder: data files are read from it and saves are written into it.
// Every change reports the system's reason when it fails, and what is written
// reaches the disk before it takes its place, so that a power cut leaves the
// old file or the new one, never an empty one.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {

class NewFile;

class Files {
public:
    explicit Files(std::filesystem::path folder) : folder_(std::move(folder)) {}
    virtual ~Files() = default;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path path(const std::string& name) const { return folder_ / name; }

    // The whole file, or nothing, and then why in `error` when given: not
    // there (no_such_file_or_directory), not a plain file, or a read the disk
    // failed. A failed read is never taken for the file's end. A UTF-8
    // byte-order mark at its start, which some editors write, is left out.
    std::optional<std::string> read(const std::string& name, std::error_code* error = nullptr) const;
    // What a name is, following links: `other` is neither a plain file nor a
    // folder (a device, a pipe, a socket), `brokenLink` a link that points
    // nowhere. One whose status cannot be read (a link to itself, a disk that
    // fails) counts as none, and says why in `error` when given.
    enum class Kind { none, file, folder, other, brokenLink };
    Kind kind(const std::string& name, std::error_code* error = nullptr) const;
    // Shorthands of kind() that take a name which cannot be looked at for
    // none: only for a look whose failure another look reports, or where
    // acting as if nothing stood there changes nothing on the disk.
    bool exists(const std::string& name) const { return kind(name) != Kind::none; }
    bool isFolder(const std::string& name) const { return kind(name) == Kind::folder; }
    // Writes `name` whole: the bytes go to a working file beside it, which is
    // flushed to the disk and renamed over the target, and the folder is
    // flushed after, so that a failed or stopped write never leaves half a
    // file in its place. `fill` writes the bytes. A failure is told with the
    // system's reason, and removes the working file, unless no look could
    // tell it is the write's own: a later write or clearLeftovers removes it
    // then. It leaves the target as it was, but for a failed flush of the
    // folder after the rename: the new file then stands, though a power cut
    // may undo it. Target::keep also leaves a target that appeared
    // meanwhile, failing with file_exists.
    // The working file is made afresh, never through a link, under the first
    // working name free: `<name>:tmp`, then `<name>:tmp2` and on. A name with
    // a colon is the game's own, so a plain file under one is what a stopped
    // write left, and is removed; a link or a folder there is the player's,
    // and passed by. Nothing but the target is ever written through,
    // replaced or emptied.
    enum class Target { replace, keep };
    std::error_code write(const std::string& name, const std::function<std::error_code(NewFile&)>& fill,
                          Target target = Target::replace) const;
    // Content that begins with a byte-order mark of its own is written with
    // one more, which read leaves out, so that what is written always reads
    // back as it was.
    std::error_code write(const std::string& name, const std::string& content) const;
    // Removes every plain file under a working name of write in `folder` (""
    // for the working folder itself): what writes that stopped left. One that
    // cannot go stays, and a later write passes it by.
    void clearLeftovers(const std::string& folder) const;
    // Makes the new folder `name` holding the files given (name, content): every
    // file, and the folder's list of them, is on the disk before this returns. The
    // folder's own name is not, until the folder that holds it is flushed (as a
    // rename with Flush::now into it does). A failure removes what it made.
    std::error_code writeFolder(const std::string& name,
                                const std::vector<std::pair<std::string, std::string>>& files) const;
    std::error_code remove(const std::string& name) const;  // a file or an empty folder; none is fine
    // Renames a file or folder, never over anything: where `to` is taken
    // (even by an empty folder or a link that points nowhere) it fails with
    // file_exists. With Flush::now the folder it enters is flushed after it,
    // so that the new name stands after a power cut (the folder it leaves,
    // when another, may still show the old one); with Flush::later the
    // caller flushes, or a power cut may undo the rename.
    enum class Flush { now, later };
    std::error_code rename(const std::string& from, const std::string& to, Flush flush = Flush::now) const;
    // Renames a file over `to`, which it replaces in one step.
    std::error_code replace(const std::string& from, const std::string& to, Flush flush = Flush::now) const;
    // Plain files of the working folder matching a pattern with * and ?, and
    // names there that cannot be looked at, sorted; a listing that fails says
    // why in `error`, when given.
    std::vector<std::string> list(const std::string& pattern, std::error_code* error = nullptr) const;
    // Every name in a folder of the working folder ("" for itself), files and
    // folders, sorted; a listing that fails says why in `error`, when given.
    std::vector<std::string> entries(const std::string& folder, std::error_code* error = nullptr) const;
    // The name of a file of the folder equal to `name` regardless of letter
    // case; where the folder cannot be listed, nothing, and why in `error`.
    std::optional<std::string> findIgnoringCase(const std::string& name, std::error_code* error = nullptr) const;

protected:
    // Asked before each look at the disk (a status, each read call of a
    // file, a listing) with the name it looks at; an error fails the look. A
    // test fails a look here, or a file's read part-way.
    enum class Look { status, read, listing };
    virtual std::error_code beforeLook(Look /*look*/, const std::string& /*name*/) const { return {}; }
    // Asked before each change to the disk with the name it changes; an error
    // refuses the change. A test fails or stops a change here.
    virtual std::error_code beforeChange(const std::string& /*name*/) const { return {}; }
    // Puts what was written to `name` (a file, or a folder's entries), open
    // as `fd`, on the disk. A test sees or fails a flush here.
    virtual std::error_code flush(int fd, const std::string& name) const;
    // Asked before each look a write takes at the working file `name` it
    // made, to tell that file from whatever may take its name meanwhile:
    // once it is open, before its rename, and before its removal after a
    // failure. An error fails the look. Kept apart from beforeLook, so that
    // a test that counts the looks at names, or fails them all from some
    // change on, is not shifted by these, which every write takes.
    virtual std::error_code beforeIdentity(const std::string& /*name*/) const { return {}; }

private:
    // Creates the file `name` afresh, once beforeChange allows it, open for
    // writing as `fd`; file_exists where anything stands there, even a link
    // that points nowhere.
    std::error_code createAfresh(const std::string& name, int& fd) const;
    // Fills the working file `tmp` of a write of `name`, open as `fd`, puts
    // it on the disk and in the place of `name`; a failure removes it.
    std::error_code fillAndPlace(const std::string& name, const std::string& tmp, int fd,
                                 const std::function<std::error_code(NewFile&)>& fill, Target target) const;
    std::error_code move(const std::string& from, const std::string& to, Flush flush, bool replacing) const;
    // Removes `name`, a working name, when it is a plain file: true when it is
    // gone. Never a link, whatever it points at, nor a folder.
    bool clearLeftover(const std::string& name) const;
    // Puts a folder's entries (names made, renamed or removed in it) on the disk.
    std::error_code flushFolder(const std::string& name) const;

    std::filesystem::path folder_;
};

bool matchesPattern(const std::string& name, const std::string& pattern);

// The rename of a file system that cannot refuse to replace: a file is linked
// under its new name, which fails where that is taken, then unlinked from its
// old one; a folder is renamed only where nothing stands under the name. An
// unlink that fails fails the rename, though the file then stands under both
// names, so that it is never told as moved.
std::error_code renameByLink(const std::filesystem::path& from, const std::filesystem::path& to);

// The reason a read gives for a name that is there but is not a plain file.
std::error_code notAPlainFile();

// What a box says after a file's name of a read that failed for `why`: "is
// missing or cannot be read." where it is not there, else "cannot be read: "
// and the system's reason.
std::string unreadable(std::error_code why);

// fsync: what was written to the open file or folder `fd`, on the disk.
std::error_code flushToDisk(int fd);

// A file being made: created, written, then flushed to the disk and closed by
// finish(), through the flush it is given. Left unfinished, it is closed as it
// is.
class NewFile {
public:
    // Creates the file, never through a link nor over anything: where a name
    // is taken, even by a link that points nowhere, it fails with file_exists.
    explicit NewFile(const std::filesystem::path& path);
    // Takes over `fd`, a file open for writing, as open returned it: where it
    // is -1, errno says why.
    explicit NewFile(int fd);
    ~NewFile();
    NewFile(NewFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), error_(other.error_) {}
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    NewFile& operator=(NewFile&&) = delete;

    // The first failure so far (of making the file, or of a write).
    std::error_code error() const { return error_; }
    // Appends every byte, or says why it could not (a full disk: ENOSPC).
    std::error_code append(std::string_view bytes);
    // Starts putting what is written on the disk, so that the flushes of
    // several files overlap.
    void startFlush();
    // Flushes the file to the disk and closes it.
    std::error_code finish(const std::function<std::error_code(int fd)>& flush = flushToDisk);

private:
    int fd_ = -1;
    std::error_code error_;
};

}  // namespace platform
