#include "saves/load_game.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "business/board_review.h"
#include "business/ratings_records.h"
#include "game/game.h"
#include "platform/files.h"
#include "saves/format.h"
#include "saves/save_folder.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "state/fields.h"
#include "state/lines.h"
#include "state/list.h"
#include "state/value.h"
#include "titles/champions.h"
#include "titles/champions_screen.h"

namespace saves {

namespace {

namespace settings = shell::settings;

bool refused(game::Game& game, const char* lead, const std::string& file, const std::string& problem) {
    game.dialogs.inform(std::string(lead) + "\nThe file \"" + file + "\" " + problem);
    return false;
}

bool damaged(game::Game& game, const std::string& file, const std::string& problem) {
    return refused(game, kDamaged, file, problem);
}

// A file the save should hold that is not there is damage; one the disk
// fails to read may be whole, and is told as what it is.
bool unreadable(game::Game& game, const std::string& file, std::error_code why) {
    return refused(game, why == std::errc::no_such_file_or_directory ? kDamaged : kNotLoaded, file,
                   platform::unreadable(why));
}

// The name of a store loading looks up: one of kStoresLoadingReads, or the
// look-up does not compile.
struct StoreName {
    consteval StoreName(const char* listed) : name(listed) {
        if (std::find(std::begin(kStoresLoadingReads), std::end(kStoresLoadingReads), listed) ==
            std::end(kStoresLoadingReads))
            throw "a store loading looks up must be listed in kStoresLoadingReads";
    }
    const char* name;
};

// Where a store lies in the format: its file and its place in that file.
struct Place {
    size_t file, store;
    bool operator==(const Place&) const = default;
};
Place placeOf(StoreName store) {
    const auto& format = savedFiles();
    for (size_t f = 0; f < format.size(); ++f)
        for (size_t s = 0; s < format[f].stores.size(); ++s)
            if (std::string_view(format[f].stores[s].name) == store.name) return {f, s};
    throw std::logic_error(std::string("no saved store ") + store.name);
}

// A store's staged columns.
Columns& staged(std::vector<StagedFile>& files, StoreName store) {
    const Place at = placeOf(store);
    return files[at.file].stores[at.store];
}

// The saved date, as a new game's start is checked: a day its month has, so
// that the month ends. Told at the day's line of its file, which holds one
// value a line.
bool dateFits(game::Game& game, const std::string& folder, std::vector<StagedFile>& files) {
    auto part = [&](StoreName store) -> const std::string& { return staged(files, store)[0][0]; };
    const state::Calendar date{part("main.day"), part("main.number"), part("main.month"), part("main.year")};
    const auto missing = state::dayMissing(date, "the saved date");
    if (!missing) return true;
    const Place day = placeOf("main.number");
    return damaged(game, folder + "/" + savedFiles()[day.file].name,
                   "holds " + state::inQuotes(date.number) + state::onLine(day.store + 1) + ", and " + *missing +
                       files[day.file].lineCount);
}

// A saved roster holds at least its reserved row, as a new game's does; all
// but the source roster of the player's own promotion, which every day's step
// empties.
bool rostersKeepTheirReservedRow(game::Game& game, const std::string& folder, std::vector<StagedFile>& files,
                                 const std::string& profile) {
    const Place wcw = placeOf("world.wcw"), wwf = placeOf("world.wwf");
    const Place* own = settings::ownOf(profile, wcw, wwf);
    const auto& format = savedFiles();
    for (size_t f = 0; f < format.size(); ++f)
        for (size_t s = 0; s < format[f].stores.size(); ++s) {
            if (own && *own == Place{f, s}) continue;
            if (format[f].stores[s].form == Store::Form::Table && files[f].stores[s][0].empty())
                return damaged(game, folder + "/" + format[f].name, state::kNoReservedRow);
        }
    return true;
}

// What the saved game does not hold, rebuilt from what it does.
void rebuild(game::Game& game) {
    auto& main = game.main;
    auto& world = game.world;
    shell::showfulldate(game);
    if (main.day != "Saturday") main.openMerchandise.visible = false;

    auto& feuds = game.feuds;
    feuds.feudList.clear();
    for (int n = 1; n <= feuds::kSlots; ++n) {
        auto slot = feuds.slot(n);
        for (const std::string* member : {&slot.a, &slot.b, &slot.c, &slot.d})
            if (!member->empty()) feuds.feudList.push_back(*member);
    }

    main.openTrainingCamp.caption = settings::read(world.info, settings::trainingCamp);
    world.interviewer1 = settings::read(world.info, settings::interviewer1);
    world.interviewer2 = settings::read(world.info, settings::interviewer2);
    business::showrating(game);
    main.openRivalRoster.caption = settings::read(world.info, settings::rivalCode);
    main.openThirdRoster.caption = settings::read(world.info, settings::thirdCode);
    // Captions that name the loaded promotion's belts and the stored longest lead.
    titles::showbeltnames(game);
    business::showlongestlead(game);
    // A missing logo leaves the logo empty; the game goes on without it.
    main.logo.picture = game.pictures.load(game.files, settings::read(world.info, settings::logoPicture)).value_or("");
}

}  // namespace

bool loadgame(game::Game& game) {
    const std::string folder = game.main.whichsave;
    const auto& format = savedFiles();
    std::vector<StagedFile> files;
    files.reserve(format.size());
    for (const SavedFile& f : format) {
        const std::string path = folder + "/" + f.name;
        std::error_code why;
        auto text = game.files.read(path, &why);
        if (!text) return unreadable(game, path, why);
        std::string problem;
        auto parsed = parseFile(f, *text, problem);
        if (!parsed) return damaged(game, path, problem);
        files.push_back(std::move(*parsed));
    }

    if (!dateFits(game, folder, files)) return false;

    // A settings list without its first line is read again from the
    // promotion's own info file.
    auto& info = staged(files, "world.info")[0];
    std::string infoFile = folder + "/info.txt";
    if (state::itemAt(info, settings::firstLabel).empty()) {
        infoFile = staged(files, "world.federation")[0][0] + "info.txt";
        std::error_code why;
        auto found = game.files.findIgnoringCase(infoFile, &why);
        if (found) infoFile = *found;
        if (!found && !why) why = std::make_error_code(std::errc::no_such_file_or_directory);
        auto text = found ? game.files.read(*found, &why) : std::nullopt;
        if (!text) return unreadable(game, infoFile, why);
        info = state::splitLines(*text);
    }
    if (const auto problem = settings::misfit(info)) return damaged(game, infoFile, *problem);
    if (!rostersKeepTheirReservedRow(game, folder, files, settings::read(info, settings::profile))) return false;

    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i].layout == SavedFile::Layout::Marked) game.world.fourstars = files[i].marked ? "offers" : "news";
        applyFile(game, format[i], std::move(files[i]));
    }
    rebuild(game);
    game.main.show();
    game.world.hide();
    return true;
}

}  // namespace saves
