#pragma once
// Commentary, angle and news lines are templates: fixed text exactly as the
// player reads it, with placeholders in angle brackets for names and moves
// ("<W> hits the <W's finisher> on <L>!"). One function expands them against
// a LineContext, whose fields are named, so a misspelt placeholder is caught
// by the sweep over every registered table (tests/matches/lines_test.cpp).
//
// Adding a script's lines:
//  1. one header beside the script's code holds its tables, each line once in
//     the whole source, e.g. matches/special/steel_cage_lines.h:
//         inline constexpr std::array<std::string_view, 2> kCageEscapes = {
//             "<W> climbs over the top of the cage!",
//             "<L> drags him back down!",
//         };
//     (std::array for a story told in order; the choosing code picks an
//     index or says the whole table with Report::say);
//  2. one row in allLineTables() (matches/engine/line_tables.cpp), naming the
//     kind of context the script fills (ContextKind below):
//         LINES(twoMen, kCageEscapes),
//     or LINE(twoMen, kCageDoorLine) for a single std::string_view line
//     (a table left out fails the shape test); a caller that fills another
//     set of fields gets a kind of its own;
//  3. the lines expand with the script's context: Report::say for a match,
//     contracts::appendnews for news.
// A placeholder not known yet: a field below, its one spelling in
// kPlaceholders (lines.cpp) and the kinds whose callers fill it
// (line_kinds.cpp). A value some script already names is spelt as that
// script spells it (the winner is "<W>" everywhere).
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace matches {

struct LineContext {
    // Two-man match, by the winner code: the winner W and the loser L.
    std::string winner, loser;                            // <W> <L>
    std::string winnerFinisher, loserFinisher;            // <W's finisher> <L's finisher>
    std::string winnerManager, loserManager;              // <W's manager> <L's manager>
    std::string winnerFaction, loserFaction;              // <W's faction> <L's faction>
    std::string winnerWeapon, loserWeapon;                // <W's weapon> <L's weapon>
    std::string winnerRival, loserRival;                  // <W's rival> <L's rival>: feud opponents
    std::string winnerPartner, loserPartner;              // <W's partner> <L's partner>: tag partners
    std::string winnerTagTeam, loserTagTeam;              // <L's tag team>
    std::string member;                                   // <member>: a drawn faction member
    std::string winnerFactionMember, loserFactionMember;  // <winner's faction member> <loser's faction member>
    std::string firstFactionMember, secondFactionMember;  // <W's first member> <W's second member>
    std::string opener, comeback;                         // <O> <C>: early advantage, comeback
    std::string referee, refereeFinisher;                 // <R> <R's finisher>
    std::string loserX, loserY, loserXFinisher, loserYFinisher; // <X> <Y>: three-way losers, lower slot first

    // Card slots 1 to 4 (<w1> .. <w4>).
    std::string w1, w2, w3, w4;
    std::string w1Finisher, w2Finisher, w3Finisher, w4Finisher;
    std::string weapon1, weapon2;                         // <weapon 1> <weapon 2>
    std::string tagTeam1, tagTeam2, tagTeam3, tagTeam4;   // <tag team 1>: the card's tag teams

    // Sides of a tag or six-man match.
    std::string team1, team2;                             // <team 1> <team 2>
    std::string winningTeam, losingTeam;                  // <winners> <losers>
    std::string winnerA, winnerB, loserA, loserB;         // the winning side's first and second man ...
    std::string winnerAFinisher, winnerBFinisher;
    std::string winnerAWeapon, winnerBWeapon;
    std::string winnersRivals, losersRivals;              // rival team names
    std::string rival1, rival2;                           // <r1> <r2>: a side's two feud opponents
    std::string winningHeel, losingHeel, losingFace, losingHeelFinisher;
    std::string winnerM;                                  // <Wm>: the six-man member who slips

    // The advantage holder of the match script, read when the line is said.
    std::string first, second, third;                     // <first> <second> <third>

    // Titles.
    std::string title;                                    // <title>: the title on the line
    std::string champion;                                 // <champion>
    std::string beltCaption1;                             // <belt 1 caption>
    std::string holders;                                  // <holders>: tag champions' caption
    std::string challengerA, challengerB;

    // Feud stories of the angles.
    std::string feudWrestler1, feudWrestler2;
    std::string feudManager1, feudManager2;
    std::string feudFinisher1, feudFinisher2;
    std::string feudWeapon1, feudWeapon2;
    std::string feuder, partner, rival, rivalPartner, partnerWeapon;

    // The promotion and the show.
    std::string player;                                   // <player>
    std::string interviewer1, interviewer2;               // <interviewer 1> <interviewer 2>
    std::string settingsItem3, settingsItem7, settingsItem45;  // <settings item 3>: that line of the settings
    std::string mondayShowInRatings;                      // <Monday show in ratings>: settings::mondayShowInRatings
    std::string midweekShow;                              // <midweek show>
    std::string ppvCaption, nextPpv;                      // <PPV caption> <next PPV>
    std::string venue;                                    // <venue>: tonight's arena
    std::string month, dayNumber, year;                   // <month> <day number> <year>

    // News and one-night events.
    std::string name, amount, k;                          // <name> <amount> <k>
    std::string rating, rivalRating, rivalMondayShow;     // <rating> <rival rating> <rival Monday show>
    std::string turn, ending;                             // <turn>: "Face" or "Heel"; <ending>: a band's sentence end
    std::string promotion, formerPromotion;               // <promotion> he joins, <former promotion> he left
    std::string eliminator;                               // <eliminator>
    std::string best, worst;                              // <best> <worst>
    std::string q1, q2, q3, q4, q5, q6, q7, q8;           // tournament entrants
    std::string s1, s2, s3, s4, f1, f2;                   // semi-finalists, finalists
    std::string tournamentWinner, boutWinner;             // <w> <x>
};

// The line with every placeholder replaced by its field's text. Throws
// std::invalid_argument on an unknown placeholder or a "<" or ">" left open.
std::string expand(std::string_view line, const LineContext& context);

// Every placeholder spelling, for the sweep.
std::vector<std::string_view> placeholderNames();

// The kind of context a table's caller fills: which fields its lines may
// name. A line naming a field its kind leaves empty would say nothing there.
// One kind per shape of caller; what each fills is in line_kinds.cpp.
enum class ContextKind {
    fixedText,   // nothing: lines without placeholders
    twoMen,      // matchContext of a two-man match, and what its scripts add
    threeMen,    // matchContext of a three-way match
    twoTeams,    // matchContext of a tag match, and the title check's holders
    sixMen,      // the six-man tag's sides
    // News, by what its callers fill:
    wrestler,              // one wrestler: contracts::about(name)
    wrestlerAndSum,        // a wrestler and a number: weeks out injured
    sum,                   // a sum of money: wages, merchandise
    wrestlerAndPromotion,  // a wrestler and the promotion he stays with or joins
    transfer,              // a wrestler, the promotion he joins and the one he left
    wrestlerAndDate,       // a wrestler and the month and year his new contract runs to
    turn,                  // a wrestler's turn and the fans' ending to it
    reignRecord,           // a champion and the title he set a record with
    title,                 // a title
    mondayRatings,         // the Monday show's rating against the rival's
    midweekRating,         // the midweek show's rating
    ppvBuys,               // the pay per view, its buy rate and a sum: buys or gross
    mondayVerdict,         // the Monday show and the fans' verdict
    midweekVerdict,        // the midweek show and the fans' verdict
    bestMatch,             // the critics' match of the night
    worstMatch,            // the critics' worst match
    bestAndWorstMatch,     // both, after a tournament
    // A pay per view's opening.
    ppvWelcome,            // the pay per view's caption
    soldOutVenue,          // tonight's arena
    // The Monday show's angles (angles/monday.cpp), by the main event's shape:
    mondayWelcome,          // the opening line: the promotion, the show, the champion, the title on the line
    mondaySingles,          // a singles story: that and card slots 1 and 2 with their weapons
    mondayTag,              // a tag team story: that and card slots 1 to 4, their tag teams and sides
    mondayTagFeud,          // a tag story of a feud: that and the feuder, the rival and their partners
    mondayTripleThreat,     // a triple threat story: that and card slots 1 to 3
    mondayTripleChallenge,  // a triple threat for the top title: that and challengers A and B
    // The midweek show's angles (angles/midweek.h):
    midweekWelcome,  // the opening line: the show
    feudSegment,     // a feud segment: the feud pair, their managers and interviewers
    feudFinisher,    // the manager attack's finisher: that and feud wrestler 1's finisher
    feudWeapon,      // the weapon from nowhere: that and feud wrestler 2's weapon
    // The one-night tournament (events/tournament.cpp):
    tournamentNight,  // the bracket as it stands, the title, the year, the shows and the interviewers
    tournamentBout,   // the line after a bout: that and the bout's winner
    // The royal rumble (events/royal_rumble.h):
    rumbleEntry,        // an entrant and his number
    rumbleElimination,  // the man thrown out, his eliminator and the number
    rumbleWinner,       // the winner
    // The board's meeting (business/meeting.h):
    meetingOpening,   // the promotion and the player
    meetingChampion,  // the world champion
    meetingRating,    // the player's Monday show
};

// A context of `kind` in which every field its callers fill reads `text`,
// every other field empty: what the sweep expands the kind's tables against.
// Where the callers build their context with a function of their own, this is
// that function given `text` for every name.
LineContext filledFor(ContextKind kind, const std::string& text);

// A table of line templates as the registry lists it.
struct LineTable {
    std::string_view name;
    ContextKind kind;
    std::span<const std::string_view> lines;
};

// Every table of every script, angle and news; see line_tables.cpp.
const std::vector<LineTable>& allLineTables();

}  // namespace matches
