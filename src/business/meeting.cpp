#include "business/meeting.h"

#include <array>
#include <string_view>

#include "business/ratings_records.h"
#include "business/yardsticks.h"
#include "game/game.h"
#include "shell/settings.h"
#include "state/value.h"

namespace business {

using state::text;
using state::val;

namespace {

// <champion> and <show> stand for the world champion and the player's Monday show.
constexpr std::array<std::string_view, 7> kChampionLines = {
    "Our current World Title holder is a laughing stock with the fans. It has lost the company much popularity "
    "to have <champion> as our World Champion.",
    "The fans have reacted badly to <champion> as the World Champion. This could damage our Buy Rates and "
    "television ratings.",
    "The fans don't think <champion> is a worthy World Champion, and we feel he would be more suited with a lower "
    "Title.",
    "<champion>, in the eyes of the fans, is not ready to be a World Champion yet. We feel that with some "
    "development, <champion> will make a credible Champion in the near future.",
    "The fans are satisfied with <champion> as World Champion.",
    "The fans are happy with <champion> as the World Champion.",
    "There is no doubt that <champion> is worthy of the World Title.",
};

constexpr std::array<std::string_view, 8> kPrestigeLines = {
    "We are very pleased with the value the World Title has at the moment. It is considered a top belt in the "
    "world of wrestling.",
    "Our World Title is very respected by both the fans and the wrestlers.",
    "We are pleased with the value the World Title currently has.",
    "The World Title is currently thought of quite highly.",
    "The World Title currently does not have the same meaning as it once did.",
    "Neither the wrestlers, nor the fans think much of our World Title.",
    "Our World Title has developed a poor reputation, and has lost a lot of its value.",
    "Our World Title has no meaning anymore. The fans don't care about who has the belt, and they're not "
    "interested in our World Title matches.",
};

constexpr std::array<std::string_view, 7> kMoraleLines = {
    "Locker room morale at the moment is excellent.",
    "Morale in the locker room is very good at the moment.",
    "Morale in the locker room at the moment is good.",
    "The morale in the locker room is currently not too bad.",
    "Morale isn't too good at the moment in the locker room.",
    "There is low morale in the locker room at the minute.",
    "Morale is very low at the minute amongst the wrestlers.",
};

constexpr std::array<std::string_view, 11> kRatingLines = {
    "Last Monday's ratings for <show> were excellent.",
    "Last Monday's ratings for <show> were very good.",
    "Last Monday's ratings for <show> were good.",
    "Last Monday's ratings for <show> were fairly good.",
    "Last Monday's ratings for <show> were a little disappointing.",
    "Last Monday's ratings for <show> were a disappointment.",
    "Last Monday's ratings for <show> were not good for the company.",
    "We are not happy with last Monday's ratings for <show>.",
    "We are pleased with the ratings for <show> last Monday.",
    "We are a little worried about the low ratings for <show> last Monday.",
    "We are very unhappy with last Monday's <show> rating.",
};
// The line of each rating band, by promotion profile; the second profile's
// board words it its own way and has no band below its seventh.
constexpr std::array<int, 8> kFirstProfileRatingLines = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr std::array<int, 8> kSecondProfileRatingLines = {0, 1, 8, 2, 4, 9, 10, 10};

constexpr std::array<std::string_view, 8> kBuyRateLines = {
    "The last pay per view buy rate was absolutely terrible.",
    "The last pay per view buy rate was very low.",
    "The last pay per view buy rate was not good.",
    "The last pay per view buy rate wasn't too bad.",
    "The last pay per view buy rate was quite good.",
    "The last pay per view buy rate was good.",
    "The last pay per view buy rate was very good.",
    "The last pay per view buy rate was excellent.",
};

constexpr std::array<std::string_view, 9> kBalanceLines = {
    "Our bank balance is excellent.",
    "Our bank balance is very good.",
    "Our bank balance is good.",
    "Our bank balance is satisfactory.",
    "Our bank balance is quite satisfactory.",
    "Our bank balance is quite low.",
    "Our bank balance is low.",
    "Our bank balance is very low.",
    "We have very little cash available.",
};

// Replaces every <name> in a line with its value.
std::string fill(std::string_view line, std::string_view name, const std::string& value) {
    std::string out(line);
    for (size_t at = out.find(name); at != std::string::npos; at = out.find(name, at + value.size()))
        out.replace(at, name.size(), value);
    return out;
}

}  // namespace

std::vector<std::string> meetinglines(game::Game& game) {
    namespace set = shell::settings;
    const auto& info = game.world.info;
    auto item = [&info](int i) { return set::read(info, i); };
    std::vector<std::string> lines;
    auto add = [&lines](std::string line) { lines.push_back(std::move(line)); };
    auto addBands = [&add](const Bands& met, const auto& table) {
        for (int b : met) add(std::string(table.at(b)));
    };

    add("Meeting called to discuss the progress of " + item(set::runningName) + " under the guidance of " +
        game.world.playername + ".");
    add("The first item on the agenda is our current World Champion.");

    const std::string& champion = game.champions.belt1Champion.caption;
    game.roster.table.forEachNamed(champion, [&](const roster::Wrestler& w) {
        for (int b : championdrawbands(val(w.pop), val(item(set::expectedChampionDraw))))
            add(fill(kChampionLines.at(b), "<champion>", champion));
    });
    if (champion == "Vacant") add("We currently do not have a World Champion.");

    addBands(prestigebands(game.world.topbeltvalue), kPrestigeLines);
    addBands(moralebands(averagemorale(game)), kMoraleLines);

    const std::string profile = item(set::profile);
    const std::string* rating = playersmondayrating(game);
    if (rating && !rating->empty()) {
        const auto& lineOf = profile == "2" ? kSecondProfileRatingLines : kFirstProfileRatingLines;
        for (int b : mondayratingbands(val(*rating), val(item(set::expectedMondayRating))))
            add(fill(kRatingLines.at(lineOf.at(b)), "<show>", item(set::mondayShowInRatings)));
    }

    const std::string& buyrate = game.world.lastppvbuyrate;
    if (buyrate != kNoPpvYet) addBands(buyratebands(val(buyrate), val(item(set::expectedPpvBuyRate))), kBuyRateLines);

    addBands(balancebands(val(game.main.balance.caption), val(item(set::expectedBalance))), kBalanceLines);

    auto& w = game.world;
    int faces = 0, heels = 0;
    const auto& table = game.roster.table;
    for (int i = 1; i < table.count(); ++i) {
        if (val(table[i].pop) <= val(item(set::topLineDraw))) continue;
        if (table[i].faceheel == "Face") ++faces;
        if (table[i].faceheel == "Heel") ++heels;
    }
    w.topfaces = text(faces);
    w.topheels = text(heels);
    if (w.topfaces == "0") add("We currently don't have any top drawing faces on the roster.");
    if (w.topheels == "0") add("We currently don't have any top drawing heels on the roster.");
    if (faces + heels < 4) add("We don't have enough top drawing stars on the roster.");
    if (heels == 1) add("We only have 1 major heel on the roster at the moment.");
    if (faces == 1) add("We currently only have 1 top face on the roster.");
    if (faces == 2) add("We don't have many top-line faces on the roster.");
    if (heels == 2) add("We don't have many top-line heels on the roster.");
    if (faces > 2) add("We are happy with the number of top-line faces on the roster.");
    if (heels > 2) add("We are happy with the number of top-line heels on the roster.");

    add("That concludes today's meeting.");
    add("");
    return lines;
}

void callmeeting(game::Game& game) {
    auto& s = game.startup;
    s.meetingLines = meetinglines(game);
    s.commentary.caption = "Press Space To Commence The Meeting.";
    s.show();
    game.main.hide();
}

void advanceMeeting(game::Game& game) {
    auto& s = game.startup;
    s.commentary.caption = s.meetingLines.empty() ? std::string() : s.meetingLines.front();
    if (!s.meetingLines.empty()) s.meetingLines.erase(s.meetingLines.begin());
    if (s.commentary.caption.empty()) {
        game.main.show();
        s.hide();
    }
}

}  // namespace business
