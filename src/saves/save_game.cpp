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
// Every rename but step 4's refuses to take the place of anything. The save
// runs in three stages, each a function below: refusalToSave (may it save
// here: its looks, recovery, and what stands in its way), stageAndSwap (steps
// 1 to 4, with the undo) and finishReplacing (step 5, and row 6 where it fails).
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
// one whole game under A, the old or the new, listed. The box says which, and
// names a folder only where the move that put it there, or a look after it,
// showed it: where that look fails, where it was going, and why it cannot look.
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

// Returns the folder where a save makes the new game before it takes its place (A:new).
std::string newFolder(const std::string& folder) { return folder + std::string(kNew); }

bool isSavedFile(const std::string& name) {
    for (const SavedFile& f : savedFiles())
        if (name == f.name) return true;
    return false;
}

// The answer to a look at the disk: unknown where the look failed, so that a
// guard asking for yes or for no never takes a failed look for either.
enum class Seen { no, yes, unknown };

// What a save and recovery see of the disk. The first status, listing or read
// that fails is kept in `failed`, and the view then makes no more looks: every
// later answer is unknown, so that nothing is done on a disk that could not
// be seen whole.
class DiskView {
public:
    explicit DiskView(const platform::Files& f) : files(f) {}
    const platform::Files& files;
    std::error_code failed;
    std::string failedOn;  // the look that failed, as a box tells it: "\"A/x\" cannot be read"
    bool failedReading = false;  // the look that failed was a read, of a file that is there

    Seen exists(const std::string& name) { return is(name, [](Kind k) { return k != Kind::none; }); }
    Seen isFolder(const std::string& name) { return is(name, [](Kind k) { return k == Kind::folder; }); }
    // Whether `folder` is whole: a folder holding every saved file.
    Seen isWhole(const std::string& folder) {
        if (const Seen f = isFolder(folder); f != Seen::yes) return f;
        const auto names = entries(folder);
        if (!names) return Seen::unknown;
        const auto holds = [&](const SavedFile& f) {
            return std::binary_search(names->begin(), names->end(), std::string(f.name));
        };
        return std::all_of(savedFiles().begin(), savedFiles().end(), holds) ? Seen::yes : Seen::no;
    }
    // Returns every name in the folder, sorted, or nothing where the listing failed.
    std::optional<std::vector<std::string>> entries(const std::string& folder) {
        if (failed) return std::nullopt;
        std::error_code e;
        std::vector<std::string> names = files.entries(folder, &e);
        if (keep(e, "listed", folder)) return std::nullopt;
        return names;
    }
    // Returns the file's bytes, or nothing where it cannot be read. A folder or a device
    // is no file a save writes: an answer, not a failure.
    std::optional<std::string> read(const std::string& name) {
        if (failed) return std::nullopt;
        std::error_code e;
        std::optional<std::string> text = files.read(name, &e);
        if (e != std::errc::is_a_directory && e != platform::notAPlainFile()) failedReading = keep(e, "read", name);
        return text;
    }

private:
    template <class Test>
    Seen is(const std::string& name, Test test) {
        if (failed) return Seen::unknown;
        std::error_code e;
        const Kind k = files.kind(name, &e);
        if (keep(e, "looked at", name)) return Seen::unknown;
        return test(k) ? Seen::yes : Seen::no;
    }
    // True when `e` is a failure: a name that is not there is an answer.
    bool keep(std::error_code e, const char* look, const std::string& name) {
        if (!e || e == std::errc::no_such_file_or_directory) return false;
        failed = e;
        failedOn = (name.empty() ? std::string("the working folder") : inQuotes(name)) + " cannot be " + look;
        return true;
    }
};

// Returns the index file I when `name` is I:new, I an index file's name.
std::optional<std::string> stagedName(const std::string& name) {
    if (!name.ends_with(kNew)) return std::nullopt;
    std::string indexFile = name.substr(0, name.size() - kNew.size());
    return isIndexFile(indexFile) ? std::optional(std::move(indexFile)) : std::nullopt;
}

// Returns the index file I for which `name`, a file of `folder`, is staged as
// I:new by a save under `save`, whole: its first line names that save. A file
// of the player's that merely ends so is not, nor one that cannot be read.
std::optional<std::string> stagedIndex(DiskView& view, const std::string& folder, const std::string& name,
                                       const std::string& save) {
    auto indexFile = stagedName(name);
    if (!indexFile) return std::nullopt;
    const auto text = view.read(folder + "/" + name);
    if (!text) return std::nullopt;
    const auto lines = std::optional(state::splitLines(*text));
    return complete(lines) && lines->front() == save ? indexFile : std::nullopt;
}

// Whether `name` is an index file staged in `folder` for the save `save`. In
// A:new, where only a save writes, any I:new is: a stop or a power cut in
// step 1 can leave it empty, cut short, or holding zeros or stale bytes where
// its own never reached the disk. Elsewhere only a whole one naming the save.
bool isOwnStaged(DiskView& view, const std::string& folder, const std::string& name, const std::string& save) {
    if (folder == newFolder(save)) return stagedName(name).has_value();
    return stagedIndex(view, folder, name, save).has_value();
}

bool isOwn(DiskView& view, const std::string& folder, const std::string& name, const std::string& save) {
    return isSavedFile(name) || isOwnStaged(view, folder, name, save);
}

// Renames `from` into `folder` as "<stem><extension>", or "<stem> (2)<extension>"
// and so on where that is taken: the rename never replaces, so a name whose
// status could not be read is never taken for a free one. Returns how the
// last rename went and the name it gave.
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

// What step 5 could not clear of the old folder, and why.
struct Uncleared {
    std::error_code why;         // the first failure
    std::string file;            // the player's file that could not be moved, when that was the failure
    bool listingFailed = false;  // the old folder could not be listed: what it holds is not known
};

// Moves every entry of `from` into `to`, under a free name there, but those of
// the save `save` when one is named. A staged index file it cannot read counts
// as the player's and moves with them: a move loses nothing, so a look that
// fails here need not stop it, and the view's `failed` is never read.
Uncleared moveTheirs(const platform::Files& files, const std::string& from, const std::string& to,
                     const std::optional<std::string>& save) {
    std::error_code listed;
    DiskView view{files};
    for (const std::string& name : files.entries(from, &listed)) {
        if (save && isOwn(view, from, name, *save)) continue;
        const std::filesystem::path p(name);
        if (auto e = moveToFreeName(files, from + "/" + name, to, p.stem().string(), p.extension().string(), Flush::later).first)
            return {e, name};
    }
    return {listed, "", bool(listed)};
}

// Step 5, as a save ends it and as recovery does it again (row 5): the
// player's files in A:old move into A, the old game's go, then A:old. Each is
// one rename or removal, so a stop anywhere leaves the rest to be done again.
// Returns what could not be cleared, or nothing once A:old is gone.
std::optional<Uncleared> clearTheOldFolder(const platform::Files& files, const std::string& folder) {
    const std::string aOld = oldFolder(folder);
    Uncleared theirs = moveTheirs(files, aOld, folder, folder);
    const std::error_code removed = removeOwnFiles(files, aOld, folder);
    if (!removed) return std::nullopt;  // A:old is gone, so nothing was left in it
    if (!theirs.why) theirs.why = removed;
    return theirs;
}

// Where a folder lies, as the game knows it: from the move that put it there,
// or from a look after it. Where that look failed, `folder` is only where the
// game was putting it, and `unseen` says why it cannot look.
struct Whereabouts {
    std::string folder;
    std::error_code unseen;  // why the game cannot look, when it cannot: `folder` is then only where it was to go
};

// Row 6: A:old that step 5 could not clear becomes a folder of the player's,
// "A (old)" under a free name, out of the way of every later save. Returns
// where what is left lies: a rename that fails may have taken place all the
// same, its flush failing after it, so only a look tells. Only this rename is
// flushed.
Whereabouts setAsideWhatIsLeft(const platform::Files& files, const std::string& folder) {
    const std::string aOld = oldFolder(folder);
    const auto [renamed, kept] = moveToFreeName(files, aOld, "", folder + " (old)", "", Flush::now);
    if (!renamed) return {kept, {}};
    DiskView view{files};
    switch (view.exists(aOld)) {
    case Seen::yes: return {aOld, {}};
    case Seen::no: return {kept, {}};  // the rename took place; its flush failed
    case Seen::unknown: break;
    }
    // A:old cannot be seen: a look at the name it was given may still show it there.
    if (DiskView there{files}; there.isFolder(kept) == Seen::yes) return {kept, {}};
    return {kept, view.failed};
}

// Returns what a box adds after a folder it names, where it cannot look there now for `why`.
std::string cannotLookNow(std::error_code why) {
    return ", and where it lies cannot be looked at now: " + why.message() + ".";
}

// Returns what step 5 left of the old folder of the save `name`, and where it lies, as a box tells it.
std::string whatIsLeft(const Uncleared& left, const Whereabouts& where, const std::string& name) {
    const std::string why = left.why.message();
    const std::string liesThere =
        where.unseen ? " was to be set aside in the folder " + inQuotes(where.folder) + cannotLookNow(where.unseen)
                     : " lies in the folder " + inQuotes(where.folder) + ".";
    if (!left.file.empty())
        return "Your file " + inQuotes(left.file) + " could not be moved into the folder " + inQuotes(name) + ": " +
               why + ".\nIt" + liesThere;
    if (left.listingFailed)
        return "The old save folder could not be listed: " + why + ".\nWhat it holds, with any files of your own " +
               "that were in it," + liesThere;
    return "The old save folder could not be cleared: " + why + ".\nWhat it holds" + liesThere;
}

// Recovery of one save folder: what it sees, and what rows 5 and 6 left.
struct Recovery {
    explicit Recovery(const platform::Files& files) : view(files) {}
    DiskView view;
    std::optional<Uncleared> left;  // what row 5 could not clear
    Whereabouts leftLiesIn;         // where row 6 left it: "A (old)", or A:old where it could not be set aside
};

// Rows 2 to 7, each a step of recovery that does nothing outside its row's
// state, nor on a state it could not see whole: each guard asks for answers
// that a failed look never gives. Row 1 is the player's: recovery never looks
// for it.

// Row 2: A a folder not whole, A:old a whole one.
std::error_code moveIntoTheOldFolder(Recovery& r, const std::string& folder) {
    const std::string aOld = oldFolder(folder);
    DiskView& view = r.view;
    if (view.isFolder(folder) != Seen::yes || view.isFolder(aOld) != Seen::yes ||
        view.isWhole(folder) != Seen::no || view.isWhole(aOld) != Seen::yes)
        return {};
    if (const std::error_code e = moveTheirs(view.files, folder, aOld, std::nullopt).why) return e;
    return view.files.remove(folder);
}

// Row 3: A missing, A:old a folder: the old game back in its place, whatever
// the folder holds, for step 2 sets aside whatever stood under A.
std::error_code putTheOldGameBack(Recovery& r, const std::string& folder) {
    if (r.view.exists(folder) != Seen::no || r.view.isFolder(oldFolder(folder)) != Seen::yes) return {};
    return r.view.files.rename(oldFolder(folder), folder);
}

// Row 4: A whole, holding I:new naming A: the new game's index file in place.
std::error_code placeTheIndexFile(Recovery& r, const std::string& folder) {
    if (r.view.isWhole(folder) != Seen::yes) return {};
    for (const std::string& name : r.view.entries(folder).value_or(std::vector<std::string>{}))
        if (const auto indexFile = stagedIndex(r.view, folder, name, folder))
            if (const std::error_code e = r.view.files.replace(folder + "/" + name, *indexFile)) return e;
    return {};
}

// Row 5: A whole, A:old a folder: step 5 again.
std::error_code clearTheOldFolderAgain(Recovery& r, const std::string& folder) {
    if (r.view.isFolder(oldFolder(folder)) != Seen::yes || r.view.isWhole(folder) != Seen::yes) return {};
    r.left = clearTheOldFolder(r.view.files, folder);
    return r.left ? r.left->why : std::error_code{};
}

// Row 6: A whole, A:old that row 5 could not clear: where it is set aside,
// the box tells; its own failure leaves A:old, which the box names instead.
std::error_code setAsideTheOldFolder(Recovery& r, const std::string& folder) {
    if (r.left) r.leftLiesIn = setAsideWhatIsLeft(r.view.files, folder);
    return {};
}

// Row 7: A:new a folder of the save's own files only: a game not yet in
// place, whose save no one was told had succeeded. Whatever stands under A.
std::error_code removeTheUnfinishedSave(Recovery& r, const std::string& folder) {
    const std::string aNew = newFolder(folder);
    if (r.view.isFolder(aNew) != Seen::yes) return {};
    const auto names = r.view.entries(aNew);
    if (!names ||
        !std::all_of(names->begin(), names->end(), [&](const auto& n) { return isOwn(r.view, aNew, n, folder); }))
        return {};  // row 1
    return removeOwnFiles(r.view.files, aNew, folder);
}

struct Row {
    int number;  // in the table at the top
    std::error_code (*step)(Recovery&, const std::string&);
};
constexpr std::array<Row, 6> kRows = {{{2, moveIntoTheOldFolder},
                                       {3, putTheOldGameBack},
                                       {4, placeTheIndexFile},
                                       {5, clearTheOldFolderAgain},
                                       {6, setAsideTheOldFolder},
                                       {7, removeTheUnfinishedSave}}};
static_assert(
    [] {
        for (std::size_t i = 0; i < kRows.size(); ++i)
            if (kRows[i].number != static_cast<int>(i) + 2) return false;
        return true;
    }(),
    "rows 2 to 7, in the table's order");

// Returns what row 2, 3 or 4 failed to move, as a box tells it.
std::string unmoved(int row, const std::string& folder) {
    if (row == 2) return "the files of " + inQuotes(folder) + " cannot be moved into " + inQuotes(oldFolder(folder));
    if (row == 3) return inQuotes(oldFolder(folder)) + " cannot be moved back";
    return "the index file in " + inQuotes(folder) + " cannot be moved out";
}

// The disk after a save: what the box's last line says.
enum class Outcome {
    saved,
    asItWas,          // the saved game under the name is as it was
    nothing,          // there was none, and none is
    untouched,        // the name could not be looked at: nothing was changed
    setAside,         // the saved game waits in A:old, and cannot be put back yet
    folderSetAside,   // nothing was saved; the player's folder that stood under the name waits in A:old
    oldGameUnseen,    // the saved game was being put back from A:old, and cannot be looked at
    folderUnseen,     // nothing was saved; the player's folder was being put back, and cannot be looked at
    mayHaveReplaced,  // the new game, or the old, is under the name
    mayHaveSaved,     // the new game, or none, is under the name
};

// What a save did, as its box tells it.
struct Written {
    std::error_code error;  // the step that failed
    Outcome outcome = Outcome::saved;
    std::string inTheWay;           // a name of the player's the save refused to touch
    std::string oldFolderLeft;      // what step 5 could not clear of A:old, and where it lies, as the box tells it
    std::error_code cannotPutBack;  // why the folder set aside is not back in its place, where it is not
};

// A save stopped by `error`, or by nothing where it was refused, that leaves
// the disk as `outcome` says.
Written failed(std::error_code error, Outcome outcome) {
    Written w;
    w.error = error;
    w.outcome = outcome;
    return w;
}

// A save refused for the player's `inTheWay`, which it leaves as it is.
Written refused(const std::string& inTheWay, Outcome outcome) {
    Written w = failed({}, outcome);
    w.inTheWay = inTheWay;
    return w;
}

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

// The save's first stage, before it changes anything but what recovery puts
// right: may it save here? What the save found (`replacing`, `hadGame`, the
// old index file) is kept in `s`. Returns the refusal, or nothing when the
// save may go on.
std::optional<Written> refusalToSave(Save& s) {
    const platform::Files& files = s.files;
    // Where a status cannot be read, what the name holds is not known: nothing is touched.
    std::error_code looked;
    for (const std::string& name : {s.folder, s.aNew, s.aOld, s.indexFile ? *s.indexFile : s.folder})
        if (files.kind(name, &looked); looked) return failed(looked, Outcome::untouched);

    const Recovered recovery = recoverSave(files, s.folder);
    DiskView view{files};
    s.replacing = view.isFolder(s.folder) == Seen::yes;
    s.hadGame = s.replacing && view.isWhole(s.folder) == Seen::yes;
    if (recovery.failed) {
        // The old game a stopped save set aside, which recovery could not put
        // back, is told as the load panel tells it, not as a name of the player's.
        // What the name held is not known where its look failed.
        Written w = failed(recovery.failed, view.failed ? Outcome::untouched : s.unchanged());
        w.oldFolderLeft = recovery.left;
        if (view.exists(s.folder) != Seen::no || view.isFolder(s.aOld) != Seen::yes) return w;
        w.error = {};
        w.outcome = Outcome::setAside;
        w.cannotPutBack = recovery.failed;
        return w;
    }
    for (const std::string& name : {s.aOld, s.aNew})
        if (view.exists(name) == Seen::yes) return refused(name, s.unchanged());
    if (view.failed) return failed(view.failed, Outcome::untouched);

    // An index file's name taken by a folder or a device is the player's.
    if (!s.indexFile) return std::nullopt;
    std::error_code lookedAgain;  // recovery may have placed the index file since the first look
    const Kind k = files.kind(*s.indexFile, &lookedAgain);
    if (lookedAgain) return failed(lookedAgain, Outcome::untouched);
    if (k == Kind::folder || k == Kind::other) return refused(*s.indexFile, s.unchanged());
    std::error_code why;
    s.indexBefore = files.read(*s.indexFile, &why);
    s.indexWasThere = s.indexBefore || why != std::errc::no_such_file_or_directory;
    return std::nullopt;
}

// True when `from` now lies under `to`: the rename says so, or a look after
// the rename that failed; never where it cannot be seen.
bool moved(const platform::Files& files, const std::string& from, const std::string& to) {
    if (!files.rename(from, to)) return true;
    DiskView view{files};
    return view.exists(from) == Seen::no && view.exists(to) == Seen::yes;
}

// Undoes the steps 4, 3 and 2 that took place, last first, then removes
// A:new. Where an undo fails, or the disk cannot be seen, it stops there: the
// disk then holds a row of the table that ends with one whole game under A.
// Returns what the box's last line says; `cannotPutBack` says why when the
// folder set aside is not back in its place.
Outcome undo(const Save& s, std::error_code& cannotPutBack) {
    const platform::Files& files = s.files;
    // What took place, as the disk has it: a rename can take place and still fail to reach it.
    DiskView view{files};
    const bool newGameInPlace = view.exists(s.aNew) == Seen::no;
    const bool newIndexInPlace = newGameInPlace && s.indexFile && view.exists(s.staged()) == Seen::no;
    if (view.failed) return s.newGameKept();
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
        if (const std::error_code e = files.rename(s.aOld, s.folder)) {
            // The rename may have taken place, its flush failing after it: a look tells.
            DiskView after{files};
            switch (after.exists(s.aOld)) {
            case Seen::yes:
                cannotPutBack = e;
                return s.hadGame ? Outcome::setAside : Outcome::folderSetAside;
            case Seen::unknown:
                cannotPutBack = after.failed;
                return s.hadGame ? Outcome::oldGameUnseen : Outcome::folderUnseen;
            case Seen::no: break;
            }
        }
    }
    // Step 1's folder goes; what cannot, row 7 removes.
    removeOwnFiles(files, s.aNew, s.folder);
    return s.unchanged();
}

// The save's second stage, steps 1 to 4: the new game made beside the old
// one and swapped into its place with its index file; a step that fails is
// undone. Returns what the disk then holds.
Written stageAndSwap(const Save& s, game::Game& game) {
    const platform::Files& files = s.files;
    std::vector<std::pair<std::string, std::string>> texts;
    for (const SavedFile& f : savedFiles()) texts.emplace_back(f.name, fileText(game, f));
    if (s.indexFile) texts.emplace_back(*s.indexFile + std::string(kNew), indexText(game, s.folder));
    Written w = failed(files.writeFolder(s.aNew, texts), s.unchanged());  // step 1
    if (w.error) return w;
    if ((s.replacing && (w.error = files.rename(s.folder, s.aOld, Flush::later))) ||  // step 2
        (w.error = files.rename(s.aNew, s.folder)) ||                                 // step 3
        (s.indexFile && (w.error = files.replace(s.staged(), *s.indexFile)))) {       // step 4
        w.outcome = undo(s, w.cannotPutBack);
        return w;
    }
    w.outcome = Outcome::saved;
    return w;
}

// The save's last stage, step 5 and where it fails row 6: the old folder
// cleared, or set aside. Returns what it left and where, as the box tells
// it; nothing once the old folder is gone.
std::string finishReplacing(const Save& s) {
    const auto left = clearTheOldFolder(s.files, s.folder);
    return left ? whatIsLeft(*left, setAsideWhatIsLeft(s.files, s.folder), s.folder) : "";
}

// A save under the name `folder`, listed by the index file `indexFile` when
// one is given, by the table at the top.
Written writeSave(game::Game& game, const std::string& folder, const std::optional<std::string>& indexFile) {
    Save s(game.files, folder, indexFile);
    if (auto refusal = refusalToSave(s)) return *refusal;
    Written w = stageAndSwap(s, game);
    if (w.outcome == Outcome::saved && s.replacing) w.oldFolderLeft = finishReplacing(s);
    return w;
}

std::string lastLine(const Written& w, const std::string& name) {
    const std::string nothingSaved = "Nothing has been saved under the name " + inQuotes(name) + ".";
    switch (w.outcome) {
    case Outcome::saved: return "";
    case Outcome::asItWas: return "Your saved game " + inQuotes(name) + " is as it was.";
    case Outcome::nothing: return nothingSaved;
    case Outcome::untouched: return "Nothing under the name " + inQuotes(name) + " has been changed.";
    case Outcome::setAside: return setAsideText(name, w.cannotPutBack);
    case Outcome::folderSetAside:
        return nothingSaved + "\nYour folder " + inQuotes(name) + " lies in the folder " + inQuotes(oldFolder(name)) +
               ", where the save set it aside, and cannot be put back in its place: " + w.cannotPutBack.message() + ".";
    case Outcome::oldGameUnseen:
        return "The saved game " + inQuotes(name) + " was being put back in the folder " + inQuotes(name) +
               cannotLookNow(w.cannotPutBack);
    case Outcome::folderUnseen:
        return nothingSaved + "\nYour folder " + inQuotes(name) + " was being put back in its place" +
               cannotLookNow(w.cannotPutBack);
    case Outcome::mayHaveReplaced:
        return "The new game may have taken the place of the saved game " + inQuotes(name) + ".";
    case Outcome::mayHaveSaved: return "The game may have been saved under the name " + inQuotes(name) + ".";
    }
    return "";
}

}  // namespace

std::string inQuotes(const std::string& name) { return "\"" + name + "\""; }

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
    DiskView view{files};
    for (const std::string& name : view.entries(folder).value_or(std::vector<std::string>{}))
        if (isOwnStaged(view, folder, name, save)) remove(name);
    const std::error_code gone = files.remove(folder);
    if (!gone) return {};
    // Told by what kept a file there, before the folder's "not empty".
    return failed ? failed : view.failed ? view.failed : gone;
}

Standing whatStands(const platform::Files& files, const std::string& folder, const std::string& save) {
    DiskView view{files};
    Standing out;
    for (const std::string& name : view.entries(folder).value_or(std::vector<std::string>{})) {
        if (isOwn(view, folder, name, save))
            out.own.push_back(name);
        else
            out.others = true;
    }
    out.failed = view.failed;
    return out;
}

Recovered recoverSave(const platform::Files& files, const std::string& folder) {
    if (folder.find(':') != std::string::npos) return {};
    Recovery r(files);
    Recovered out;
    for (const Row& row : kRows) {
        const std::error_code e = row.step(r, folder);
        if (!out.failed) out.failed = r.view.failed ? r.view.failed : e;
        // Row 5 that cannot clear the old folder leaves the game under A whole
        // and listed, and says where the rest lies; row 7 clears A:new, which
        // no panel lists or loads, and a save under A refuses while it stays.
        if (!out.stoppedShort.empty() || row.number == 7) continue;
        if (r.view.failed) {
            out.stoppedShort = r.view.failedOn + ": " + r.view.failed.message();
            // A look that failed shows a stopped save only where it read one's
            // staged index file, or a folder of one stands beside.
            out.stoppedSave = r.view.failedReading || files.exists(oldFolder(folder)) ||
                              files.exists(newFolder(folder));
        } else if (e && row.number != 5) {
            out.stoppedShort = unmoved(row.number, folder) + ": " + e.message();
            out.stoppedSave = true;
        }
    }
    if (r.left) out.left = whatIsLeft(*r.left, r.leftLiesIn, folder);
    return out;
}

std::optional<std::string> unrecovered(const platform::Files& files, const std::string& name,
                                       const Recovered& recovered, Told told) {
    const bool setAside = !files.exists(name) && files.isFolder(oldFolder(name));
    if (!setAside && recovered.stoppedShort.empty()) return std::nullopt;
    const std::string why = recovered.failed ? ": " + recovered.failed.message() : "";
    if (told == Told::inPreview) {
        if (setAside) return "Set aside in " + inQuotes(oldFolder(name)) + " by a stopped save" + why + ".";
        return (recovered.stoppedSave ? "A stopped save cannot be put right: " : "This saved game cannot be loaded now: ") +
               recovered.stoppedShort + ".";
    }
    if (setAside) return setAsideText(name, recovered.failed);
    if (!recovered.stoppedSave)
        return "The saved game " + inQuotes(name) + " cannot be loaded now: " + recovered.stoppedShort + ".";
    return "A save under the name " + inQuotes(name) + " was stopped, and what it left cannot be put right: " +
           recovered.stoppedShort + ".\nUntil it is, the saved game cannot be loaded.";
}

SavesRecovered recoverSaves(game::Game& game) {
    const platform::Files& files = game.files;
    SavesRecovered out;
    std::set<std::string> folders;
    for (const std::string& name : files.entries("", &out.listingFailed)) {
        if (name.ends_with(kNew) || name.ends_with(kOld))
            folders.insert(name.substr(0, name.size() - kOld.size()));
        else if (name.find(':') == std::string::npos)
            folders.insert(name);
    }
    for (const std::string& folder : folders) {
        const Recovered r = recoverSave(files, folder);
        if (!r.left.empty()) game.dialogs.inform(r.left);
        // Only a folder can hide a save: a name that cannot be looked at at all is passed by.
        const bool mayHoldASave =
            files.isFolder(folder) || files.exists(oldFolder(folder)) || files.exists(newFolder(folder));
        if (r.stoppedShort.empty() || !mayHoldASave) continue;
        out.stoppedShort.emplace_back(
            folder, "A saved game under the name " + inQuotes(folder) + " may be missing from the list: " +
                        (r.stoppedSave ? "a save under that name was stopped, and what it left cannot be put right: "
                                       : "") +
                        r.stoppedShort + ".");
    }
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
