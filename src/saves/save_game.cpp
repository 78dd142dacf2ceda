// The save protocol. A save under the name A writes the folder A and the
// index file I that lists it (A.sav, or another entry the player saves over
// that names A) in five steps:
//   1. A:new is made holding the saved files and the index file staged as
//      I:new; each file is flushed to the disk, then the folder.
//   2. A, when there, is renamed A:old (flushed with step 3, in the same folder).
//   3. A:new is renamed A and the working folder flushed: the new game counts.
//   4. A/I:new is renamed I and the working folder flushed.
//   5. The player's own files in A:old move into A (under a free name where A
//      holds the name already), the old game's files go, then A:old. None of
//      this is flushed: a stop or a power cut leaves a row below.
// A save name holds no colon, so no saved game is called A:new or A:old.
//
// Every state a stop or a failure leaves, and what recovery (recoverSave: at
// the start of a save and of a load, and on every folder when a panel opens)
// does with it, in the order it looks. "Whole" is a folder holding every saved file.
//   state                              arises                            recovery
//   A:old a file; A:new a file, or a   made by the player                left alone; a save under A
//     folder holding any other file;                                     refuses, naming it
//     A and A:old folders, neither whole
//   A a folder not whole, A:old a      made by the player                A's files move into A:old
//     whole one                                                          (free names) and A goes: next row
//   A missing, A:old a folder          stopped between steps 2 and 3     A:old renamed A: the old game back
//   A whole, holding I:new naming A    stopped between steps 3 and 4,    I:new renamed I
//                                        or a power cut after step 4
//   A whole, A:old a folder            stopped in step 5                 step 5 again
//   A:old that step 5 cannot clear     a move or removal of step 5       A:old renamed "A (old)" (a free
//     (a file that cannot move or go,    failed, or its listing          name), the player's to keep: the
//     or a listing that fails)                                           save's box says where it lies
//   A:new a folder of saved files and  stopped in step 1 or between      its files, then it, removed: no
//     I:new naming A only, or empty      steps 2 and 3; a failed undo    one was told it was saved
// A step from 1 to 4 that fails is undone at once, judged by what the disk
// holds (a rename can take place and still fail to reach the disk): the new
// game goes back to A:new and is removed, A:old back to A, and I as it was,
// or removed when the save made it. The box then says what the disk holds.
#include "saves/save_game.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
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

constexpr std::string_view kFresh = ":new", kOld = ":old";  // of one length
std::string freshFolder(const std::string& folder) { return folder + std::string(kFresh); }

bool isSavedFile(const std::string& name) {
    for (const SavedFile& f : savedFiles())
        if (name == f.name) return true;
    return false;
}

bool isWhole(const platform::Files& files, const std::string& folder) {
    const std::vector<std::string> names = files.entries(folder);
    return std::all_of(savedFiles().begin(), savedFiles().end(), [&](const SavedFile& f) {
        return std::binary_search(names.begin(), names.end(), std::string(f.name));
    });
}

// The index file I for which `name`, a file of `folder`, is staged as I:new
// by a save under `save`: its first line names that save. A file of the
// player's that merely ends so is not.
std::optional<std::string> stagedIndex(const platform::Files& files, const std::string& folder,
                                       const std::string& name, const std::string& save) {
    if (!name.ends_with(kFresh)) return std::nullopt;
    std::string indexFile = name.substr(0, name.size() - kFresh.size());
    if (!isIndexFile(indexFile)) return std::nullopt;
    const auto text = files.read(folder + "/" + name);
    if (!text) return std::nullopt;
    const auto lines = std::optional(state::splitLines(*text));
    return complete(lines) && lines->front() == save ? std::optional(std::move(indexFile)) : std::nullopt;
}

bool isOwn(const platform::Files& files, const std::string& folder, const std::string& name,
           const std::string& save) {
    return isSavedFile(name) || stagedIndex(files, folder, name, save);
}

// A name for `name` that `folder` does not hold yet: "notes (2).txt" for
// "notes.txt", and so on.
std::string freeName(const platform::Files& files, const std::string& folder, const std::string& name) {
    const std::filesystem::path p(name);
    std::string free = name;
    for (int n = 2; files.exists(folder.empty() ? free : folder + "/" + free); ++n)
        free = p.stem().string() + " (" + state::text(n) + ")" + p.extension().string();
    return free;
}

// Moves every entry of `from` into `to`, under a free name there, but those of
// the save `save` when one is named. The first failure, and the name it failed on.
std::pair<std::error_code, std::string> moveTheirs(const platform::Files& files, const std::string& from,
                                                   const std::string& to, const std::optional<std::string>& save) {
    std::error_code listed;
    for (const std::string& name : files.entries(from, &listed)) {
        if (save && isOwn(files, from, name, *save)) continue;
        if (auto e = files.rename(from + "/" + name, to + "/" + freeName(files, to, name), Flush::later))
            return {e, name};
    }
    return {listed, ""};
}

// What step 5 could not clear: why, the player's file that could not move
// (empty when it was the listing or the old game's files), and the folder
// that holds what is left.
struct Left {
    std::error_code why;
    std::string file, where;
};

// Step 5, as a save ends it and as recovery does it again. Each step is one
// rename or removal, so a stop anywhere leaves the rest to be done again.
Left finishReplacing(const platform::Files& files, const std::string& folder) {
    const std::string old = asideFolder(folder);
    Left left;
    std::tie(left.why, left.file) = moveTheirs(files, old, folder, folder);
    const std::error_code removed = removeOwnFiles(files, old, folder);
    if (!removed) return {};
    if (!left.why) left.why = removed;
    // What cannot be cleared becomes a folder of the player's, out of the way
    // of every later save.
    const std::string kept = freeName(files, "", folder + " (old)");
    left.where = files.rename(old, kept) ? old : kept;
    return left;
}

// The disk after a save: what the box's last line says.
enum class Outcome { saved, asItWas, nothing, mayHaveReplaced, mayHaveSaved };

struct Written {
    std::error_code error;
    Outcome outcome = Outcome::saved;
    std::string inTheWay;  // a name of the player's the save refused to touch
    Left left;             // what step 5 could not clear
};

// A file, or a folder that is not an unfinished one of the save's, under a
// name the save needs for a while.
std::optional<std::string> inTheWay(const platform::Files& files, const std::string& folder) {
    for (const std::string& name : {asideFolder(folder), freshFolder(folder)})
        if (files.exists(name)) return name;  // recovery has cleared what was the save's
    return std::nullopt;
}

Written writeSave(game::Game& game, const std::string& folder, const std::string* indexFile) {
    const platform::Files& files = game.files;
    const std::string fresh = freshFolder(folder), old = asideFolder(folder);
    recoverSave(files, folder);
    const bool replacing = files.isFolder(folder);
    const auto noChange = replacing ? Outcome::asItWas : Outcome::nothing;
    if (auto name = inTheWay(files, folder)) return {{}, noChange, std::move(*name), {}};

    const std::optional<std::string> indexBefore = indexFile ? files.read(*indexFile) : std::nullopt;
    std::vector<std::pair<std::string, std::string>> texts;
    for (const SavedFile& f : savedFiles()) texts.emplace_back(f.name, fileText(game, f));
    if (indexFile) texts.emplace_back(*indexFile + std::string(kFresh), indexText(game, folder));
    Written w{files.writeFolder(fresh, texts), noChange, {}, {}};
    if (w.error) return w;
    const auto undo = [&] {
        // The new game in place goes back aside, in one step, so that a stop
        // from here on still finds the old game to put back.
        if (!files.exists(fresh) && files.exists(folder) && (!replacing || files.exists(old)))
            files.rename(folder, fresh);
        if (replacing && files.exists(old) && !files.exists(folder)) files.rename(old, folder);
        removeOwnFiles(files, fresh, folder);
        if (indexFile && files.read(*indexFile) != indexBefore) {
            if (indexBefore)
                files.write(*indexFile, *indexBefore);
            else
                files.remove(*indexFile);
        }
        const bool foldersBack = !files.exists(fresh) && !files.exists(old) && files.isFolder(folder) == replacing;
        const bool indexBack = !indexFile || files.read(*indexFile) == indexBefore;
        if (!foldersBack || !indexBack) w.outcome = replacing ? Outcome::mayHaveReplaced : Outcome::mayHaveSaved;
        return w;
    };

    if (replacing && (w.error = files.rename(folder, old, Flush::later))) return undo();
    if ((w.error = files.rename(fresh, folder))) return undo();
    if (indexFile && (w.error = files.rename(folder + "/" + *indexFile + std::string(kFresh), *indexFile)))
        return undo();
    w.outcome = Outcome::saved;
    if (replacing) w.left = finishReplacing(files, folder);
    return w;
}

std::string inQuotes(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

std::string asideFolder(const std::string& folder) { return folder + std::string(kOld); }

std::error_code removeOwnFiles(const platform::Files& files, const std::string& folder, const std::string& save) {
    std::error_code failed;
    const auto remove = [&](const std::string& name) {
        if (auto e = files.remove(folder + "/" + name); e && !failed) failed = e;
    };
    // The saved files by name, so that they go even when the folder cannot be listed.
    for (const SavedFile& f : savedFiles()) remove(f.name);
    for (const std::string& name : files.entries(folder))
        if (stagedIndex(files, folder, name, save)) remove(name);
    const std::error_code gone = files.remove(folder);
    return failed && gone ? failed : gone;
}

std::error_code recoverSave(const platform::Files& files, const std::string& folder) {
    const std::string fresh = freshFolder(folder), old = asideFolder(folder);
    if (folder.find(':') != std::string::npos || (files.exists(folder) && !files.isFolder(folder))) return {};
    std::error_code failed;
    const auto step = [&](std::error_code e) {
        if (e && !failed) failed = e;
    };
    if (files.isFolder(old)) {
        if (files.isFolder(folder) && !isWhole(files, folder) && isWhole(files, old)) {
            step(moveTheirs(files, folder, old, std::nullopt).first);
            step(files.remove(folder));
        }
        if (!files.exists(folder))
            step(files.rename(old, folder));  // stopped between the two renames: the old game is the one saved
    }
    if (files.isFolder(folder) && isWhole(files, folder))
        for (const std::string& name : files.entries(folder))
            if (const auto indexFile = stagedIndex(files, folder, name, folder))
                step(files.rename(folder + "/" + name, *indexFile));
    if (files.isFolder(old) && isWhole(files, folder)) step(finishReplacing(files, folder).why);
    // Only ever a game not yet in place, whose save the player was never told had succeeded.
    if (files.isFolder(fresh)) {
        const auto names = files.entries(fresh);
        if (std::all_of(names.begin(), names.end(), [&](const auto& n) { return isOwn(files, fresh, n, folder); }))
            step(removeOwnFiles(files, fresh, folder));
    }
    return failed;
}

void recoverSaves(const platform::Files& files) {
    std::set<std::string> folders;
    for (const std::string& name : files.entries("")) {
        if (name.ends_with(kFresh) || name.ends_with(kOld))
            folders.insert(name.substr(0, name.size() - kOld.size()));
        else if (name.find(':') == std::string::npos)
            folders.insert(name);
    }
    for (const std::string& folder : folders) recoverSave(files, folder);
}

bool saveUnlisted(game::Game& game, const std::string& folder) { return !writeSave(game, folder, nullptr).error; }

bool savegame(game::Game& game, const std::string& indexFile) {
    const std::string& name = game.main.whichsave;
    const Written w = writeSave(game, name, &indexFile);
    std::string box;
    if (!w.inTheWay.empty())
        box = std::string(kNotSaved) + "\n" + inQuotes(w.inTheWay) + " is in the way of a save under the name " +
              inQuotes(name) + ", and is left as it is: move or rename it, then save again.\n";
    else if (w.error)
        box = std::string(kNotSaved) + "\n" + w.error.message() + ".\n";
    else if (!w.left.why)
        box = kSaved;
    else if (!w.left.file.empty())
        box = std::string(kSaved) + "\nYour file " + inQuotes(w.left.file) + " could not be moved into the folder " +
              inQuotes(name) + ": " + w.left.why.message() + ".\nIt lies in the folder " + inQuotes(w.left.where) +
              ".";
    else
        box = std::string(kSaved) + "\nThe old save folder could not be cleared: " + w.left.why.message() +
              ".\nWhat it holds lies in the folder " + inQuotes(w.left.where) + ".";
    switch (w.outcome) {
    case Outcome::saved: break;
    case Outcome::asItWas: box += "Your saved game " + inQuotes(name) + " is as it was."; break;
    case Outcome::nothing: box += "Nothing has been saved under the name " + inQuotes(name) + "."; break;
    case Outcome::mayHaveReplaced:
        box += "The new game may have taken the place of the saved game " + inQuotes(name) + ".";
        break;
    case Outcome::mayHaveSaved: box += "The game may have been saved under the name " + inQuotes(name) + "."; break;
    }
    game.dialogs.inform(box);
    return !w.error && w.inTheWay.empty();
}

}  // namespace saves
