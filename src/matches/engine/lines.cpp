/*
 * Turns line templates into text by replacing each bracketed placeholder with a field of a
 * LineContext. expand walks the line from bracket to bracket, copying literal text as it goes. It
 * looks up each enclosed name in kPlaceholders, a table pairing each spelling with a
 * pointer-to-member, and appends that field's current text. A static_assert over the same table
 * stops the build if one field is given two spellings. placeholderNames gives the spellings in
 * table order, so a sweep can check lines against them.
 */
#include "matches/engine/lines.h"

#include <iterator>
#include <stdexcept>

namespace matches {

namespace {

// Pairs one placeholder spelling with a pointer-to-member. Applying the pointer to a given
// LineContext with .* reads that context's string, so the same table serves every context.
struct Placeholder {
    std::string_view name;
    std::string LineContext::*field;
};

using C = LineContext;

// The one spelling of each field.
constexpr Placeholder kPlaceholders[] = {
    {"W", &C::winner},
    {"L", &C::loser},
    {"W's finisher", &C::winnerFinisher},
    {"L's finisher", &C::loserFinisher},
    {"W's manager", &C::winnerManager},
    {"L's manager", &C::loserManager},
    {"W's faction", &C::winnerFaction},
    {"L's faction", &C::loserFaction},
    {"W's weapon", &C::winnerWeapon},
    {"L's weapon", &C::loserWeapon},
    {"W's rival", &C::winnerRival},
    {"L's rival", &C::loserRival},
    {"W's partner", &C::winnerPartner},
    {"L's partner", &C::loserPartner},
    {"W's tag team", &C::winnerTagTeam},
    {"L's tag team", &C::loserTagTeam},
    {"member", &C::member},
    {"winner's faction member", &C::winnerFactionMember},
    {"loser's faction member", &C::loserFactionMember},
    {"W's first member", &C::firstFactionMember},
    {"W's second member", &C::secondFactionMember},
    {"O", &C::opener},
    {"C", &C::comeback},
    {"R", &C::referee},
    {"R's finisher", &C::refereeFinisher},
    {"X", &C::loserX},
    {"Y", &C::loserY},
    {"X finisher", &C::loserXFinisher},
    {"Y finisher", &C::loserYFinisher},

    {"w1", &C::w1},
    {"w2", &C::w2},
    {"w3", &C::w3},
    {"w4", &C::w4},
    {"w1's finisher", &C::w1Finisher},
    {"w2's finisher", &C::w2Finisher},
    {"w3's finisher", &C::w3Finisher},
    {"w4's finisher", &C::w4Finisher},
    {"weapon 1", &C::weapon1},
    {"weapon 2", &C::weapon2},
    {"tag team 1", &C::tagTeam1},
    {"tag team 2", &C::tagTeam2},
    {"tag team 3", &C::tagTeam3},
    {"tag team 4", &C::tagTeam4},

    {"team 1", &C::team1},
    {"team 2", &C::team2},
    {"winners", &C::winningTeam},
    {"losers", &C::losingTeam},
    {"winner A", &C::winnerA},
    {"winner B", &C::winnerB},
    {"loser A", &C::loserA},
    {"loser B", &C::loserB},
    {"winner A's finisher", &C::winnerAFinisher},
    {"winner B's finisher", &C::winnerBFinisher},
    {"winner A's weapon", &C::winnerAWeapon},
    {"winner B's weapon", &C::winnerBWeapon},
    {"winners' rivals", &C::winnersRivals},
    {"losers' rivals", &C::losersRivals},
    {"r1", &C::rival1},
    {"r2", &C::rival2},
    {"winning heel", &C::winningHeel},
    {"losing heel", &C::losingHeel},
    {"losing face", &C::losingFace},
    {"losing heel's finisher", &C::losingHeelFinisher},
    {"Wm", &C::winnerM},

    {"first", &C::first},
    {"second", &C::second},
    {"third", &C::third},

    {"title", &C::title},
    {"champion", &C::champion},
    {"belt 1 caption", &C::beltCaption1},
    {"holders", &C::holders},
    {"challenger A", &C::challengerA},
    {"challenger B", &C::challengerB},

    {"feud wrestler 1", &C::feudWrestler1},
    {"feud wrestler 2", &C::feudWrestler2},
    {"feud manager 1", &C::feudManager1},
    {"feud manager 2", &C::feudManager2},
    {"feud finisher 1", &C::feudFinisher1},
    {"feud finisher 2", &C::feudFinisher2},
    {"feud weapon 1", &C::feudWeapon1},
    {"feud weapon 2", &C::feudWeapon2},
    {"feuder", &C::feuder},
    {"partner", &C::partner},
    {"rival", &C::rival},
    {"rival's partner", &C::rivalPartner},
    {"partner's weapon", &C::partnerWeapon},

    {"player", &C::player},
    {"interviewer 1", &C::interviewer1},
    {"interviewer 2", &C::interviewer2},
    {"settings item 3", &C::settingsItem3},
    {"settings item 7", &C::settingsItem7},
    {"settings item 45", &C::settingsItem45},
    {"Monday show in ratings", &C::mondayShowInRatings},
    {"midweek show", &C::midweekShow},
    {"PPV caption", &C::ppvCaption},
    {"next PPV", &C::nextPpv},
    {"venue", &C::venue},
    {"month", &C::month},
    {"day number", &C::dayNumber},
    {"year", &C::year},

    {"name", &C::name},
    {"amount", &C::amount},
    {"k", &C::k},
    {"rating", &C::rating},
    {"rival rating", &C::rivalRating},
    {"rival Monday show", &C::rivalMondayShow},
    {"turn", &C::turn},
    {"ending", &C::ending},
    {"promotion", &C::promotion},
    {"former promotion", &C::formerPromotion},
    {"eliminator", &C::eliminator},
    {"best", &C::best},
    {"worst", &C::worst},
    {"q1", &C::q1},
    {"q2", &C::q2},
    {"q3", &C::q3},
    {"q4", &C::q4},
    {"q5", &C::q5},
    {"q6", &C::q6},
    {"q7", &C::q7},
    {"q8", &C::q8},
    {"s1", &C::s1},
    {"s2", &C::s2},
    {"s3", &C::s3},
    {"s4", &C::s4},
    {"f1", &C::f1},
    {"f2", &C::f2},
    {"w", &C::tournamentWinner},
    {"x", &C::boutWinner},
};

// One spelling per field: a second name for a value would let two tables
// drift apart in how they say it.
constexpr bool oneSpellingPerField() {
    // Compares every pair of entries once, which is quadratic but runs only at compile time. Only
    // duplicate fields are rejected; two entries with the same name would both be accepted, and
    // find would return the first.
    for (size_t i = 0; i < std::size(kPlaceholders); ++i)
        for (size_t j = i + 1; j < std::size(kPlaceholders); ++j)
            if (kPlaceholders[i].field == kPlaceholders[j].field) return false;
    return true;
}
// Because static_assert forces the check to run during compilation, adding a second spelling for a
// field already in the table fails the build instead of surfacing at run time.
static_assert(oneSpellingPerField(), "a LineContext field has two spellings in kPlaceholders");

// Searches linearly and returns the first entry whose name matches. The result points into the
// caller's context, so it is valid only while that context lives. An unknown name returns nullptr;
// no entry's name is empty, so "<>" also returns nullptr.
const std::string* find(std::string_view name, const LineContext& context) {
    for (const Placeholder& p : kPlaceholders)
        if (p.name == name) return &(context.*p.field);
    return nullptr;
}

// Marked [[noreturn]], so expand can treat every call as ending the expansion. For example, "hits
// <Q>" throws with the message: unknown placeholder <Q> in line "hits <Q>".
[[noreturn]] void fail(std::string_view what, std::string_view line) {
    throw std::invalid_argument(std::string(what) + " in line \"" + std::string(line) + "\"");
}

}  // namespace

// Example: "<W> hits <L>!" with winner "Ace" and loser "Bo". The brackets around W are at 0 and 2,
// so "Ace" is appended and i becomes 3. The brackets around L are at 9 and 11, so " hits " and
// then "Bo" are appended and i becomes 12. With no bracket left, "!" is appended, giving "Ace hits
// Bo!". Field values are inserted verbatim and never re-scanned.
std::string expand(std::string_view line, const LineContext& context) {
    std::string out;
    // The extra 32 bytes are headroom for substituted names, so most lines fit without a
    // reallocation.
    out.reserve(line.size() + 32);
    size_t i = 0;
    while (i < line.size()) {
        // Searching for either bracket means a stray ">" that comes before any "<" is found here
        // and rejected.
        size_t open = line.find_first_of("<>", i);
        if (open == std::string_view::npos) {
            out.append(line.substr(i));
            break;
        }
        if (line[open] == '>') fail("a \">\" outside a placeholder", line);
        // A "<" found before the closing ">" means the first "<" was never closed, as in "<a<b>",
        // so the line is rejected rather than reading a name that contains "<".
        size_t close = line.find_first_of("<>", open + 1);
        if (close == std::string_view::npos || line[close] == '<') fail("a \"<\" left open", line);
        // Copies the literal text between the previous placeholder and this one; when two
        // placeholders are adjacent, this is empty.
        out.append(line.substr(i, open - i));
        std::string_view name = line.substr(open + 1, close - open - 1);
        const std::string* value = find(name, context);
        // An empty field is not a failure: a known name whose field is empty appends nothing.
        if (!value) fail("unknown placeholder <" + std::string(name) + ">", line);
        out.append(*value);
        // Scanning resumes after the ">", so text following the last placeholder is picked up by
        // the npos branch on the next pass.
        i = close + 1;
    }
    return out;
}

// The views point at string literals with static storage, so the returned names outlive the vector
// and any call to this function.
std::vector<std::string_view> placeholderNames() {
    std::vector<std::string_view> names;
    for (const Placeholder& p : kPlaceholders) names.push_back(p.name);
    return names;
}

}  // namespace matches
