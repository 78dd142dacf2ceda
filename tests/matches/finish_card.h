/*
 * Helpers that set fields of the given Slot for one man of a test card: a face alignment, a
 * faction listing the first members of three fixed names, a manager with a sex code, or a feud
 * flag with a rival's name. The member count must lie from 0 to 3.
 */
#pragma once
// What a case gives one man of a singles finish's card, winner or loser.
#include <string>

#include "match_fixture.h"

namespace match_testing::card {

using Slot = booking::NightStore::Slot;

inline void face(Slot W) { W.faceheel = "Face"; }
inline void winnerFaction(Slot W, int members = 3) {
    W.faction = "The Order";
    const Lines all = {"Ash Peel", "Bo Dray", "Cy Lutz"};
    W.factionmembers.assign(all.begin(), all.begin() + members);
}
inline void loserFaction(Slot L, int members = 2) {
    L.faction = "Iron Pact";
    const Lines all = {"Dee Marr", "Eli Rusk", "Fen Ode"};
    L.factionmembers.assign(all.begin(), all.begin() + members);
}
inline void winnerManager(Slot W, const char* sex = "f") {
    W.manager = "Mira Holt";
    W.managermf = sex;
}
inline void loserManager(Slot L, const char* sex = "f") {
    L.manager = "Lola Vane";
    L.managermf = sex;
}
inline void feud(Slot s, const std::string& rival) {
    s.inafeud = "yes";
    s.feudingwith = rival;
}
inline void winnerFeud(Slot W) { feud(W, "Sam Veitch"); }
inline void loserFeud(Slot L) { feud(L, "Jo Kett"); }

}  // namespace match_testing::card
