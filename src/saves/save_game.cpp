// The save protocol. A save under the name A writes the folder A and the
// index file I that lists it (A.sav, or another entry the player saves over
// that names A) in five steps:
//   1. A:new is made holding the saved files and the index file staged as
//      I:new; each file is flushed to the disk, then the folder.
//   2. A, when there, is renamed A:old (flushed with step 3, in the same folder).
//   3. A:new is renamed A and the working folder flushed: the new game counts.
//   4. A/I:new is renamed I, over the old one, and the working folder flushed.
//   5. The player's own files in A:old move into A (under a free name where A
//      holds the name already), the old game's files go, then A:old. None of
//      this is flushed but the rename of row 6: a stop or a power cut leaves row 5.
// Every rename but step 4's refuses to take the place of anything.
// A save name holds no colon, so A:new and A:old are the game's own working
// names: what stands under them is taken as a save's, by the rows below.
//
// Every state a stop or a failure leaves, and what recovery (recoverSave: at
// the start of a save and of a load, and on every folder when a panel opens)
// does with it, row by row in this order. "Whole" is a folder holding every
// saved file; "the save's own" are the saved files and the index file staged
// for A: in A:new, where only a save writes, any I:new, whatever its bytes.
// A status, listing or read that fails stops recovery there: nothing is done
// on what could not be seen, and a save tells it in the system's words.
//   row  state                            arises                           recovery
//   1    A:old a file; A:new a file, or   made by the player               left alone; a save under A
//        a folder holding a file not the                                   refuses, naming it
//        save's own; A and A:old
//        folders, neither whole
//   2    A a folder not whole, A:old a    made by the player while a       A's files move into A:old (free
//        whole one                        stopped save waited              names) and A goes: row 3
//   3    A missing, A:old a folder,       stopped between steps 2 and 3,   A:old renamed A: the old game back
//        whatever it holds                or an undo of step 2 failed
//   4    A whole, holding I:new naming A  stopped between steps 3 and 4,   I:new renamed I
//                                         a power cut after step 4, or
//                                         an undo of step 3 or 4 failed
//   5    A whole, A:old a folder          stopped in step 5                step 5 again: the old game's
//                                                                          files go, the player's move in
//   6    A whole, A:old that step 5       a move or removal of step 5      A:old renamed "A (old)" (a free
//        cannot clear (a file that        failed, or its listing           name), out of every later save's
//        cannot move or go, or a                                           way: the save's box, or the
//        listing that fails)                                               panel's, says where
//   7    A:new a folder of the save's     stopped in step 1 (I:new cut     its files, then it, removed: no
//        own files only, whatever         short, empty or stale), or an    one was told it was saved
//        stands under A                   undo failed at its end
// A step from 2 to 4 that fails is undone at once, last step first (undo).
// Where an undo fails, the undo stops, and the disk holds row 3, 4, 5 or 7:
// one whole game under A, the old or the new, listed. The box says which.
#include "saves/save_game.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/game.h"
#include "platform/files.h"
#include "saves/format.h"
#include "saves/index_file.h"
#include "saves/save_folder.h"
#include "state/lines.h"
#include "state/value.h"

namespace saves {

namespace {

using Flush = platform::Files::Flush;
using Kind = platform::Files::Kind;

constexpr std::string_view kNew = ":new", kOld = ":old";
static_assert(kNew.size() == kOld.size(), "recoverSaves cuts either off by one length");

// Where a save makes the new game before it takes its place (A:new).
std::string newFolder(const std::string& folder) { return folder + std::string(kNew); }

bool isSavedFile(const std::string& name) {
    for (const SavedFile& f : savedFiles())
        if (name == f.name) return true;
    return false;
}

}  // namespace

std::string inQuotes(const std::string& name) { return "\"" + name + "\""; }

namespace {

// What a save and recovery see of the disk. The first status, listing or read
// that fails is kept in `failed`, and what could not be seen counts as there
// and as no folder, so that nothing is done on it unseen.
struct Looks {
    explicit Looks(const platform::Files& f) : files(f) {}
    const platform::Files& files;
    std::error_code failed;
    std::string failedOn;  // the look that failed, as a box tells it: "\"A/x\" cannot be read"

    void keep(std::error_code e, const char* look, const std::string& name) {
        if (!e || e == std::errc::no_such_file_or_directory || failed) return;
        failed = e;
        failedOn = (name.empty() ? std::string("the working folder") : inQuotes(name)) + " cannot be " + look;
    }
    bool exists(const std::string& name) {
        std::error_code e;
        const bool there = files.kind(name, &e) != Kind::none || e;
        keep(e, "looked at", name);
        return there;
    }
    bool isFolder(const std::string& name) {
        std::error_code e;
        const bool folder = files.kind(name, &e) == Kind::folder;
        keep(e, "looked at", name);
        return folder;
    }
    std::vector<std::string> entries(const std::string& folder) {
        std::error_code e;
        std::vector<std::string> names = files.entries(folder, &e);
        keep(e, "listed", folder);
        return names;
    }
    // A folder or a device is no file a save writes: an answer, not a failure.
    std::optional<std::string> read(const std::string& name) {
        std::error_code e;
        std::optional<std::string> text = files.read(name, &e);
        if (e != std::errc::is_a_directory && e != platform::notAPlainFile()) keep(e, "read", name);
        return text;
    }
};

bool isWhole(Looks& look, const std::string& folder) {
    if (!look.isFolder(folder)) return false;
    const std::vector<std::string> names = look.entries(folder);
    return std::all_of(savedFiles().begin(), savedFiles().end(), [&](const SavedFile& f) {
        return std::binary_search(names.begin(), names.end(), std::string(f.name));
    });
}

// The index file I when `name` is I:new, I an index file's name.
std::optional<std::string> stagedName(const std::string& name) {
    if (!name.ends_with(kNew)) return std::nullopt;
    std::string indexFile = name.substr(0, name.size() - kNew.size());
    return isIndexFile(indexFile) ? std::optional(std::move(indexFile)) : std::nullopt;
}

// The index file I for which `name`, a file of `folder`, is staged as I:new
// by a save under `save`, whole: its first line names that save. A file of
// the player's that merely ends so is not, nor one that cannot be read.
std::optional<std::string> stagedIndex(Looks& look, const std::string& folder, const std::string& name,
                                       const std::string& save) {
    auto indexFile = stagedName(name);
    if (!indexFile) return std::nullopt;
    const auto text = look.read(folder + "/" + name);
    if (!text) return std::nullopt;
    const auto lines = std::optional(state::splitLines(*text));
    return complete(lines) && lines->front() == save ? indexFile : std::nullopt;
}

// An index file staged in `folder` for the save `save`. In A:new, where only
// a save writes, any I:new is: a stop or a power cut in step 1 can leave it
// empty, cut short, or holding zeros or stale bytes where its own never
// reached the disk. Elsewhere only a whole one naming the save.
bool isOwnStaged(Looks& look, const std::string& folder, const std::string& name, const std::string& save) {
    if (folder == newFolder(save)) return stagedName(name).has_value();
    return stagedIndex(look, folder, name, save).has_value();
}

bool isOwn(Looks& look, const std::string& folder, const std::string& name, const std::string& save) {
    return isSavedFile(name) || isOwnStaged(look, folder, name, save);
}

// Renames `from` into `folder` as "<stem><extension>", or "<stem> (2)<extension>"
// and so on where that is taken: the rename never replaces, so a name whose
// status could not be read is never taken for a free one. Where it lies.
std::pair<std::error_code, std::string> moveToFreeName(const platform::Files& files, const std::string& from,
                                                       const std::string& folder, const std::string& stem,
                                                       const std::string& extension, Flush flush) {
    const std::string in = folder.empty() ? "" : folder + "/";
    std::string free = stem + extension;
    std::error_code e;
    for (int n = 2; (e = files.rename(from, in + free, flush)) == std::errc::file_exists && n < 1000; ++n)
        free = stem + " (" + state::text(n) + ")" + extension;
    return {e, free};
}

struct Moved {
    std::error_code why;   // the first failure
    std::string file;      // the entry it failed on, if it was one
    bool listing = false;  // it was the listing: what the folder holds is not known
};

// Moves every entry of `from` into `to`, under a free name there, but those of
// the save `save` when one is named. A staged index file it cannot read counts
// as the player's and moves with them: a move loses nothing, so a look that
// fails here need not stop it, and its `failed` is never read.
Moved moveTheirs(const platform::Files& files, const std::string& from, const std::string& to,
                 const std::optional<std::string>& save) {
    std::error_code listed;
    Looks look{files};
    for (const std::string& name : files.entries(from, &listed)) {
        if (save && isOwn(look, from, name, *save)) continue;
        const std::filesystem::path p(name);
        if (auto e = moveToFreeName(files, from + "/" + name, to, p.stem().string(), p.extension().string(), Flush::later).first)
            return {e, name};
    }
    return {listed, "", bool(listed)};
}

// Step 5, as a save ends it and as recovery does it again (row 5): the
// player's files in A:old move into A, the old game's go, then A:old. Each is
// one rename or removal, so a stop anywhere leaves the rest to be done again.
// What could not be cleared, if anything.
std::optional<Moved> clearTheOldFolder(const platform::Files& files, const std::string& folder) {
    const std::string aOld = oldFolder(folder);
    Moved theirs = moveTheirs(files, aOld, folder, folder);
    const std::error_code removed = removeOwnFiles(files, aOld, folder);
    if (!removed) return std::nullopt;  // A:old is gone, so nothing was left in it
    if (!theirs.why) theirs.why = removed;
    return theirs;
}

// Row 6: A:old that step 5 could not clear becomes a folder of the player's,
// "A (old)" under a free name, out of the way of every later save. Where what
// is left lies, as the disk has it: a rename can take place and still fail to
// reach the disk. Only this rename is flushed.
std::string setAsideWhatIsLeft(const platform::Files& files, const std::string& folder) {
    const std::string aOld = oldFolder(folder);
    const auto [renamed, kept] = moveToFreeName(files, aOld, "", folder + " (old)", "", Flush::now);
    Looks look{files};
    const bool stayed = look.exists(aOld);
    if (!look.failed) return stayed ? aOld : kept;
    // A:old cannot be seen: where the rename said it went, or where that name
    // shows it (a look that fails there shows no folder).
    return !renamed || files.isFolder(kept) ? kept : aOld;
}

// What recovery of one save folder did, as the rows below record it.
struct Recovery {
    explicit Recovery(const platform::Files& files) : look(files) {}
    Looks look;
    std::optional<Moved> left;  // what row 5 could not clear
    std::string leftLiesIn;     // where row 6 left it: "A (old)", or A:old where it could not be set aside
};

// Rows 2 to 7, each a step of recovery that does nothing outside its row's
// state, nor on a state it could not see whole. Row 1 is the player's:
// recovery never looks for it.

// Row 2: A a folder not whole, A:old a whole one.
std::error_code moveIntoTheOldFolder(Recovery& r, const std::string& folder) {
    const std::string aOld = oldFolder(folder);
    Looks& look = r.look;
    if (!look.isFolder(folder) || !look.isFolder(aOld) || isWhole(look, folder) || !isWhole(look, aOld) || look.failed)
        return {};
    if (const std::error_code e = moveTheirs(look.files, folder, aOld, std::nullopt).why) return e;
    return look.files.remove(folder);
}

// Row 3: A missing, A:old a folder: the old game back in its place, whatever
// the folder holds, for step 2 sets aside whatever stood under A.
std::error_code putTheOldGameBack(Recovery& r, const std::string& folder) {
    if (r.look.exists(folder) || !r.look.isFolder(oldFolder(folder)) || r.look.failed) return {};
    return r.look.files.rename(oldFolder(folder), folder);
}

// Row 4: A whole, holding I:new naming A: the new game's index file in place.
std::error_code placeTheIndexFile(Recovery& r, const std::string& folder) {
    if (!isWhole(r.look, folder) || r.look.failed) return {};
    for (const std::string& name : r.look.entries(folder))
        if (const auto indexFile = stagedIndex(r.look, folder, name, folder))
            if (const std::error_code e = r.look.files.replace(folder + "/" + name, *indexFile)) return e;
    return {};
}

// Row 5: A whole, A:old a folder: step 5 again.
std::error_code finishReplacing(Recovery& r, const std::string& folder) {
    if (!r.look.isFolder(oldFolder(folder)) || !isWhole(r.look, folder) || r.look.failed) return {};
    r.left = clearTheOldFolder(r.look.files, folder);
    return r.left ? r.left->why : std::error_code{};
}

// Row 6: A whole, A:old that row 5 could not clear: where it is set aside,
// the box tells; its own failure leaves A:old, which the box names instead.
std::error_code setAsideTheOldFolder(Recovery& r, const std::string& folder) {
    if (r.left) r.leftLiesIn = setAsideWhatIsLeft(r.look.files, folder);
    return {};
}

// Row 7: A:new a folder of the save's own files only: a game not yet in
// place, whose save no one was told had succeeded. Whatever stands under A.
std::error_code removeTheUnfinishedSave(Recovery& r, const std::string& folder) {
    const std::string aNew = newFolder(folder);
    if (!r.look.isFolder(aNew)) return {};
    const auto names = r.look.entries(aNew);
    if (r.look.failed ||
        !std::all_of(names.begin(), names.end(), [&](const auto& n) { return isOwn(r.look, aNew, n, folder); }))
        return {};  // row 1
    return removeOwnFiles(r.look.files, aNew, folder);
}

struct Row {
    int number;  // in the table at the top
    std::error_code (*step)(Recovery&, const std::string&);
};
constexpr std::array<Row, 6> kRows = {{{2, moveIntoTheOldFolder},
                                       {3, putTheOldGameBack},
                                       {4, placeTheIndexFile},
                                       {5, finishReplacing},
                                       {6, setAsideTheOldFolder},
                                       {7, removeTheUnfinishedSave}}};
static_assert(
    [] {
        for (std::size_t i = 0; i < kRows.size(); ++i)
            if (kRows[i].number != static_cast<int>(i) + 2) return false;
        return true;
    }(),
    "rows 2 to 7, in the table's order");

std::string whatIsLeft(const Moved& left, const std::string& liesIn, const std::string& name);

// The disk after a save: what the box's last line says.
enum class Outcome {
    saved,
    asItWas,          // the saved game under the name is as it was
    nothing,          // there was none, and none is
    untouched,        // the name could not be looked at: nothing was changed
    setAside,         // the saved game waits in A:old, and cannot be put back yet
    mayHaveReplaced,  // the new game, or the old, is under the name
    mayHaveSaved,     // the new game, or none, is under the name
};

struct Written {
    std::error_code error;  // the step that failed
    Outcome outcome = Outcome::saved;
    std::string inTheWay;           // a name of the player's the save refused to touch
    std::string oldFolderLeft;      // what step 5 could not clear of A:old, and where it lies, as the box tells it
    std::error_code cannotPutBack;  // Outcome::setAside: why

    Written(std::error_code e, Outcome o) : error(e), outcome(o) {}
};

// A save under way: its names, and what the disk held before it.
struct Save {
    const platform::Files& files;
    std::string folder, aNew, aOld;  // A, A:new, A:old
    std::optional<std::string> indexFile;  // I, or none for a save no panel lists
    bool replacing = false;         // A was a folder: step 2 sets it aside
    bool hadGame = false;           // ... holding a saved game
    bool indexWasThere = false;     // I was there, whether or not it could be read
    std::optional<std::string> indexBefore;  // what I held, when it could be read

    Save(const platform::Files& f, const std::string& a, std::optional<std::string> i)
        : files(f), folder(a), aNew(newFolder(a)), aOld(oldFolder(a)), indexFile(std::move(i)) {}

    std::string staged() const { return folder + "/" + *indexFile + std::string(kNew); }
    Outcome unchanged() const { return hadGame ? Outcome::asItWas : Outcome::nothing; }
    Outcome newGameKept() const { return hadGame ? Outcome::mayHaveReplaced : Outcome::mayHaveSaved; }
};

// True when `from` now lies under `to`, as the disk has it; never where it cannot be seen.
bool moved(const platform::Files& files, const std::string& from, const std::string& to) {
    files.rename(from, to);
    Looks look{files};
    return !look.exists(from) && look.exists(to) && !look.failed;
}

// Undoes the steps 4, 3 and 2 that took place, last first, then removes
// A:new. Where an undo fails, or the disk cannot be seen, it stops there: the
// disk then holds a row of the table that ends with one whole game under A.
// What the box's last line says; `cannotPutBack` says why when the old game
// waits in A:old.
Outcome undo(const Save& s, std::error_code& cannotPutBack) {
    const platform::Files& files = s.files;
    // What took place, as the disk has it: a rename can take place and still fail to reach it.
    Looks look{files};
    const bool newGameInPlace = !look.exists(s.aNew);
    const bool newIndexInPlace = newGameInPlace && s.indexFile && !look.exists(s.staged());
    if (look.failed) return s.newGameKept();
    if (newIndexInPlace) {
        // Step 4: the new index file back beside the new game, then the old one
        // as it was. Without the old one's bytes the new game stays, listed.
        if (s.indexWasThere && !s.indexBefore) return s.newGameKept();
        if (!moved(files, *s.indexFile, s.staged())) return s.newGameKept();
        if (s.indexBefore) {
            // A write that fails may still have taken place: what counts is what the file holds.
            const std::error_code writeFailed = files.write(*s.indexFile, *s.indexBefore);
            if (writeFailed && files.read(*s.indexFile) != s.indexBefore)
                return s.newGameKept();  // row 4 lists the new game again
        }
    }
    // Step 3: the new game back aside. Where it stays, row 4 lists it.
    if (newGameInPlace && !moved(files, s.folder, s.aNew)) return s.newGameKept();
    // Step 2: the old folder back in place, never over anything: where step 2
    // did not take place, A stands and A:old is not there. Where it stays
    // aside, row 3 puts it back.
    if (s.replacing) {
        const std::error_code e = files.rename(s.aOld, s.folder);
        Looks after{files};
        if (after.exists(s.aOld)) {
            cannotPutBack = e ? e : after.failed;
            return s.hadGame ? Outcome::setAside : Outcome::nothing;
        }
    }
    // Step 1's folder goes; what cannot, row 7 removes.
    removeOwnFiles(files, s.aNew, s.folder);
    return s.unchanged();
}

Written writeSave(game::Game& game, const std::string& folder, const std::optional<std::string>& indexFile) {
    const platform::Files& files = game.files;
    Save s(files, folder, indexFile);
    // Where a status cannot be read, what the name holds is not known: nothing is touched.
    std::error_code looked;
    for (const std::string& name : {folder, s.aNew, s.aOld, indexFile ? *indexFile : folder})
        if (files.kind(name, &looked); looked) return {looked, Outcome::untouched};

    const Recovered recovery = recoverSave(files, folder);
    Looks look{files};
    s.replacing = look.isFolder(folder);
    s.hadGame = s.replacing && isWhole(look, folder);
    if (recovery.failed) {
        // The old game a stopped save set aside, which recovery could not put
        // back, is told as the load panel tells it, not as a name of the player's.
        // What the name held is not known where its look failed.
        Written w(recovery.failed, look.failed ? Outcome::untouched : s.unchanged());
        w.oldFolderLeft = recovery.left;
        if (look.exists(folder) || !look.isFolder(s.aOld)) return w;
        w.error = {};
        w.outcome = Outcome::setAside;
        w.cannotPutBack = recovery.failed;
        return w;
    }
    for (const std::string& name : {s.aOld, s.aNew})
        if (look.exists(name) && !look.failed) {
            Written w({}, s.unchanged());
            w.inTheWay = name;
            return w;
        }
    if (look.failed) return {look.failed, Outcome::untouched};

    // An index file's name taken by a folder or a device is the player's.
    if (const Kind k = indexFile ? files.kind(*indexFile) : Kind::none; k == Kind::folder || k == Kind::other) {
        Written w({}, s.unchanged());
        w.inTheWay = *indexFile;
        return w;
    }
    if (indexFile) {
        std::error_code why;
        s.indexBefore = files.read(*indexFile, &why);
        s.indexWasThere = s.indexBefore || why != std::errc::no_such_file_or_directory;
    }
    std::vector<std::pair<std::string, std::string>> texts;
    for (const SavedFile& f : savedFiles()) texts.emplace_back(f.name, fileText(game, f));
    if (indexFile) texts.emplace_back(*indexFile + std::string(kNew), indexText(game, folder));
    Written w(files.writeFolder(s.aNew, texts), s.unchanged());  // step 1
    if (w.error) return w;
    if ((s.replacing && (w.error = files.rename(folder, s.aOld, Flush::later))) ||  // step 2
        (w.error = files.rename(s.aNew, folder)) ||                               // step 3
        (indexFile && (w.error = files.replace(s.staged(), *indexFile)))) {       // step 4
        w.outcome = undo(s, w.cannotPutBack);
        return w;
    }
    w.outcome = Outcome::saved;
    if (!s.replacing) return w;
    if (const auto left = clearTheOldFolder(files, folder))  // step 5
        w.oldFolderLeft = whatIsLeft(*left, setAsideWhatIsLeft(files, folder), folder);
    return w;
}

std::string whatIsLeft(const Moved& left, const std::string& liesIn, const std::string& name) {
    const std::string why = left.why.message(), where = inQuotes(liesIn);
    if (!left.file.empty())
        return "Your file " + inQuotes(left.file) + " could not be moved into the folder " + inQuotes(name) + ": " +
               why + ".\nIt lies in the folder " + where + ".";
    if (left.listing)
        return "The old save folder could not be listed: " + why + ".\nWhat it holds, with any files of your own " +
               "that were in it, lies in the folder " + where + ".";
    return "The old save folder could not be cleared: " + why + ".\nWhat it holds lies in the folder " + where + ".";
}

std::string lastLine(const Written& w, const std::string& name) {
    switch (w.outcome) {
    case Outcome::saved: return "";
    case Outcome::asItWas: return "Your saved game " + inQuotes(name) + " is as it was.";
    case Outcome::nothing: return "Nothing has been saved under the name " + inQuotes(name) + ".";
    case Outcome::untouched: return "Nothing under the name " + inQuotes(name) + " has been changed.";
    case Outcome::setAside: return setAsideText(name, w.cannotPutBack);
    case Outcome::mayHaveReplaced:
        return "The new game may have taken the place of the saved game " + inQuotes(name) + ".";
    case Outcome::mayHaveSaved: return "The game may have been saved under the name " + inQuotes(name) + ".";
    }
    return "";
}

}  // namespace

std::string oldFolder(const std::string& folder) { return folder + std::string(kOld); }

std::string setAsideText(const std::string& name, std::error_code why) {
    return "The saved game " + inQuotes(name) + " lies in the folder " + inQuotes(oldFolder(name)) +
           ", where a save that was stopped set it aside, and cannot be put back in its place" +
           (why ? ": " + why.message() : "") + ".";
}

std::error_code removeOwnFiles(const platform::Files& files, const std::string& folder, const std::string& save) {
    std::error_code failed;
    const auto remove = [&](const std::string& name) {
        if (auto e = files.remove(folder + "/" + name); e && !failed) failed = e;
    };
    // The saved files by name, so that they go even when the folder cannot be listed.
    for (const SavedFile& f : savedFiles()) remove(f.name);
    Looks look{files};
    for (const std::string& name : look.entries(folder))
        if (isOwnStaged(look, folder, name, save)) remove(name);
    const std::error_code gone = files.remove(folder);
    if (!gone) return {};
    // Told by what kept a file there, before the folder's "not empty".
    return failed ? failed : look.failed ? look.failed : gone;
}

namespace {

// What row 2, 3 or 4 failed to move, as a box tells it.
std::string unmoved(int row, const std::string& folder) {
    if (row == 2) return "the files of " + inQuotes(folder) + " cannot be moved into " + inQuotes(oldFolder(folder));
    if (row == 3) return inQuotes(oldFolder(folder)) + " cannot be moved back";
    return "the index file in " + inQuotes(folder) + " cannot be moved out";
}

}  // namespace

Recovered recoverSave(const platform::Files& files, const std::string& folder) {
    if (folder.find(':') != std::string::npos) return {};
    Recovery r(files);
    Recovered out;
    for (const Row& row : kRows) {
        const std::error_code e = row.step(r, folder);
        if (!out.failed) out.failed = r.look.failed ? r.look.failed : e;
        // Row 5 that cannot clear the old folder leaves the game under A whole
        // and listed, and says where the rest lies; row 7 clears A:new, which
        // no panel lists or loads, and a save under A refuses while it stays.
        if (!out.unsettled.empty() || row.number == 7) continue;
        if (r.look.failed)
            out.unsettled = r.look.failedOn + ": " + r.look.failed.message();
        else if (e && row.number != 5)
            out.unsettled = unmoved(row.number, folder) + ": " + e.message();
    }
    if (r.left) out.left = whatIsLeft(*r.left, r.leftLiesIn, folder);
    return out;
}

std::optional<std::string> unrecovered(const platform::Files& files, const std::string& name,
                                       const Recovered& recovered, Told told) {
    const bool setAside = !files.exists(name) && files.isFolder(oldFolder(name));
    if (!setAside && recovered.unsettled.empty()) return std::nullopt;
    const std::string why = recovered.failed ? ": " + recovered.failed.message() : "";
    if (told == Told::inPreview)
        return setAside ? "Set aside in " + inQuotes(oldFolder(name)) + " by a stopped save" + why + "."
                        : "A stopped save cannot be put right: " + recovered.unsettled + ".";
    if (setAside) return setAsideText(name, recovered.failed);
    return "A save under the name " + inQuotes(name) + " was stopped, and what it left cannot be put right: " +
           recovered.unsettled + ".\nUntil it is, the saved game cannot be loaded.";
}

std::error_code recoverSaves(game::Game& game) {
    std::error_code listed;
    std::set<std::string> folders;
    for (const std::string& name : game.files.entries("", &listed)) {
        if (name.ends_with(kNew) || name.ends_with(kOld))
            folders.insert(name.substr(0, name.size() - kOld.size()));
        else if (name.find(':') == std::string::npos)
            folders.insert(name);
    }
    for (const std::string& folder : folders)
        if (const Recovered r = recoverSave(game.files, folder); !r.left.empty()) game.dialogs.inform(r.left);
    return listed;
}

Standing whatStands(const platform::Files& files, const std::string& folder, const std::string& save) {
    Looks look{files};
    Standing out;
    for (const std::string& name : look.entries(folder)) {
        if (isOwn(look, folder, name, save))
            out.own.push_back(name);
        else
            out.others = true;
    }
    out.failed = look.failed;
    return out;
}

bool saveUnlisted(game::Game& game, const std::string& folder) {
    return writeSave(game, folder, std::nullopt).outcome == Outcome::saved;
}

bool savegame(game::Game& game, const std::string& indexFile) {
    const std::string& name = game.main.whichsave;
    const Written w = writeSave(game, name, indexFile);
    std::string box = w.outcome == Outcome::saved ? kSaved : kNotSaved;
    if (!w.inTheWay.empty())
        box += "\n" + inQuotes(w.inTheWay) + " is in the way of a save under the name " + inQuotes(name) +
               ", and is left as it is: move or rename it, then save again.";
    else if (w.error)
        box += "\n" + w.error.message() + ".";
    if (!w.oldFolderLeft.empty()) box += "\n" + w.oldFolderLeft;
    if (w.outcome != Outcome::saved) box += "\n" + lastLine(w, name);
    game.dialogs.inform(box);
    return w.outcome == Outcome::saved;
}

}  // namespace saves
