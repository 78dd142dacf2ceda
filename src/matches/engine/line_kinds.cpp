// What each kind of context fills, for the sweep over the line tables. Where
// a caller builds its context with a function of its own (the midweek
// angles, the royal rumble, the meeting), the sweep calls that function; the
// contexts built from a whole game (a match, the Monday angles, the
// tournament night) are listed field by field, as their builders fill them;
// tests/matches/whole_game_contexts_test.cpp holds the lists to the builders.
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "angles/midweek.h"
#include "business/meeting.h"
#include "events/royal_rumble.h"
#include "matches/engine/lines.h"
#include "shell/settings.h"

namespace matches {

namespace {

using C = LineContext;
using Field = std::string LineContext::*;

// clang-format off
// What the report sets before every line it says: the advantage holder and the
// man he holds it over.
constexpr Field kAdvantage[] = {&C::first, &C::second};
// What matchContext adds for the matches built on it: the title on the line.
// The six-man builds its own context and has no title.
constexpr Field kTitleOnLine[] = {&C::title};

constexpr Field kTwoMen[] = {
    &C::w1, &C::w2, &C::w1Finisher, &C::w2Finisher, &C::weapon1, &C::weapon2, &C::tagTeam1, &C::tagTeam2,
    &C::winner, &C::loser, &C::winnerFinisher, &C::loserFinisher, &C::winnerManager, &C::loserManager,
    &C::winnerFaction, &C::loserFaction, &C::winnerWeapon, &C::loserWeapon, &C::winnerRival, &C::loserRival,
    &C::winnerPartner, &C::loserPartner, &C::winnerTagTeam, &C::loserTagTeam,
    // set by the scripts: a drawn faction member, the man on top early and the comeback, the guest referee
    &C::member, &C::firstFactionMember, &C::secondFactionMember, &C::opener, &C::comeback, &C::referee,
    &C::refereeFinisher,
};

constexpr Field kThreeMen[] = {
    &C::w1, &C::w2, &C::w3, &C::w1Finisher, &C::w2Finisher, &C::w3Finisher,
    &C::winner, &C::winnerFinisher, &C::loserX, &C::loserY, &C::loserXFinisher, &C::loserYFinisher, &C::third,
};

constexpr Field kTwoTeams[] = {
    &C::w1, &C::w2, &C::w3, &C::w4, &C::w1Finisher, &C::w2Finisher, &C::w3Finisher, &C::w4Finisher,
    &C::weapon1, &C::weapon2, &C::tagTeam1, &C::tagTeam2, &C::tagTeam3, &C::tagTeam4,
    &C::team1, &C::team2, &C::winningTeam, &C::losingTeam, &C::winnerA, &C::winnerB, &C::loserA, &C::loserB,
    &C::winnerAFinisher, &C::winnerBFinisher, &C::winnerAWeapon, &C::winnerBWeapon, &C::winnersRivals,
    &C::losersRivals,
    // set by the scripts: the feud pair, the mixed sides' roles; by the title check: the holders
    &C::rival1, &C::rival2, &C::winningHeel, &C::losingHeel, &C::losingFace, &C::losingHeelFinisher, &C::holders,
};

constexpr Field kSixMen[] = {
    &C::team1, &C::team2, &C::winningTeam, &C::losingTeam,
    // set by the script: the man who scores the fall and his victim, the member who slips
    &C::winner, &C::winnerFinisher, &C::loser, &C::winnerM,
};

constexpr Field kWrestler[] = {&C::name};
constexpr Field kWrestlerAndSum[] = {&C::name, &C::amount};
constexpr Field kSum[] = {&C::amount};
constexpr Field kWrestlerAndPromotion[] = {&C::name, &C::promotion};
constexpr Field kTransfer[] = {&C::name, &C::promotion, &C::formerPromotion};
constexpr Field kWrestlerAndDate[] = {&C::name, &C::month, &C::year};
constexpr Field kTurn[] = {&C::name, &C::turn, &C::ending};
constexpr Field kReignRecord[] = {&C::name, &C::title};
constexpr Field kTitle[] = {&C::title};
constexpr Field kMondayRatings[] = {&C::mondayShowInRatings, &C::rating, &C::rivalMondayShow, &C::rivalRating};
constexpr Field kMidweekRating[] = {&C::midweekShow, &C::rating};
constexpr Field kPpvBuys[] = {&C::ppvCaption, &C::rating, &C::amount};
constexpr Field kMondayVerdict[] = {&C::mondayShowInRatings, &C::ending};
constexpr Field kMidweekVerdict[] = {&C::midweekShow, &C::ending};
constexpr Field kBestMatch[] = {&C::best};
constexpr Field kWorstMatch[] = {&C::worst};
constexpr Field kBestAndWorstMatch[] = {&C::best, &C::worst};
constexpr Field kPpvWelcome[] = {&C::ppvCaption};
constexpr Field kSoldOutVenue[] = {&C::venue};

// angles::mondayContext: the promotion, the show, the champion and the title
// on the line; the card slots of the main event's shape. The roles and the
// advantage holder its matchContext copies are the last match's, no story's.
// A mirrored singles story swaps the names and weapons of slots 1 and 2, not
// their finishers, so a singles story names no finisher.
constexpr Field kMondayAngles[] = {
    &C::title, &C::champion, &C::beltCaption1, &C::player, &C::interviewer1, &C::interviewer2,
    &C::settingsItem3, &C::settingsItem7, &C::settingsItem45,
};
constexpr Field kMondaySingles[] = {&C::w1, &C::w2, &C::weapon1, &C::weapon2};
constexpr Field kMondayTag[] = {
    &C::w1, &C::w2, &C::w3, &C::w4, &C::w1Finisher, &C::w2Finisher, &C::w3Finisher, &C::w4Finisher,
    &C::weapon1, &C::weapon2, &C::tagTeam1, &C::tagTeam2, &C::tagTeam3, &C::tagTeam4, &C::team1, &C::team2,
};
// set by the feud stories
constexpr Field kMondayTagFeud[] = {&C::feuder, &C::partner, &C::partnerWeapon, &C::rival, &C::rivalPartner};
constexpr Field kMondayTripleThreat[] = {
    &C::w1, &C::w2, &C::w3, &C::w1Finisher, &C::w2Finisher, &C::w3Finisher, &C::weapon1, &C::weapon2,
};
// set by the stories of the top title
constexpr Field kChallengers[] = {&C::challengerA, &C::challengerB};

// events::tournamentContext, and the bout's winner its commentary adds after
// a bout.
constexpr Field kTournamentNight[] = {
    &C::q1, &C::q2, &C::q3, &C::q4, &C::q5, &C::q6, &C::q7, &C::q8, &C::s1, &C::s2, &C::s3, &C::s4, &C::f1,
    &C::f2, &C::tournamentWinner, &C::title, &C::year, &C::settingsItem3, &C::mondayShowInRatings,
    &C::midweekShow, &C::interviewer1, &C::interviewer2,
};
constexpr Field kBoutWinner[] = {&C::boutWinner};
// clang-format on

LineContext filled(std::initializer_list<std::span<const Field>> lists, const std::string& text) {
    LineContext c;
    for (std::span<const Field> fields : lists)
        for (Field f : fields) c.*f = text;
    return c;
}

}  // namespace

LineContext filledFor(ContextKind kind, const std::string& text) {
    using enum ContextKind;
    const std::vector<std::string> info(shell::settings::kInfoLines, text);
    const angles::FeudSide side{text, text, text};
    switch (kind) {
    case fixedText: return {};
    case twoMen: return filled({kTitleOnLine, kAdvantage, kTwoMen}, text);
    case threeMen: return filled({kTitleOnLine, kAdvantage, kThreeMen}, text);
    case twoTeams: return filled({kTitleOnLine, kAdvantage, kTwoTeams}, text);
    case sixMen: return filled({kAdvantage, kSixMen}, text);
    case wrestler: return filled({kWrestler}, text);
    case wrestlerAndSum: return filled({kWrestlerAndSum}, text);
    case sum: return filled({kSum}, text);
    case wrestlerAndPromotion: return filled({kWrestlerAndPromotion}, text);
    case transfer: return filled({kTransfer}, text);
    case wrestlerAndDate: return filled({kWrestlerAndDate}, text);
    case turn: return filled({kTurn}, text);
    case reignRecord: return filled({kReignRecord}, text);
    case title: return filled({kTitle}, text);
    case mondayRatings: return filled({kMondayRatings}, text);
    case midweekRating: return filled({kMidweekRating}, text);
    case ppvBuys: return filled({kPpvBuys}, text);
    case mondayVerdict: return filled({kMondayVerdict}, text);
    case midweekVerdict: return filled({kMidweekVerdict}, text);
    case bestMatch: return filled({kBestMatch}, text);
    case worstMatch: return filled({kWorstMatch}, text);
    case bestAndWorstMatch: return filled({kBestAndWorstMatch}, text);
    case ppvWelcome: return filled({kPpvWelcome}, text);
    case soldOutVenue: return filled({kSoldOutVenue}, text);
    case mondayWelcome: return filled({kMondayAngles}, text);
    case mondaySingles: return filled({kMondayAngles, kMondaySingles}, text);
    case mondayTag: return filled({kMondayAngles, kMondayTag}, text);
    case mondayTagFeud: return filled({kMondayAngles, kMondayTag, kMondayTagFeud}, text);
    case mondayTripleThreat: return filled({kMondayAngles, kMondayTripleThreat}, text);
    case mondayTripleChallenge: return filled({kMondayAngles, kMondayTripleThreat, kChallengers}, text);
    case midweekWelcome: return angles::midweekWelcomeContext(info);
    case feudSegment: return angles::feudSegmentContext(side, side);
    case feudFinisher: {
        LineContext c = angles::feudSegmentContext(side, side);
        c.feudFinisher1 = text;  // as the manager attack adds it
        return c;
    }
    case feudWeapon: {
        LineContext c = angles::feudSegmentContext(side, side);
        c.feudWeapon2 = text;  // as the weapon from nowhere adds it
        return c;
    }
    case tournamentNight: return filled({kTournamentNight}, text);
    case tournamentBout: return filled({kTournamentNight, kBoutWinner}, text);
    case rumbleEntry: return events::rumbleEntryContext(text, 1);
    case rumbleElimination: return events::rumbleEliminationContext(text, text, 1);
    case rumbleWinner: return events::rumbleWinnerContext(text);
    case meetingOpening: return business::meetingOpeningContext(info, text);
    case meetingChampion: return business::meetingChampionContext(text);
    case meetingRating: return business::meetingRatingContext(info);
    }
    return {};
}

}  // namespace matches
