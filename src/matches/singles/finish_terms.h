#pragma once
// What the guards of the singles finishes ask of the two men, and the few
// steps every finish script takes: a finish by finisher type, a faction
// member drawn at random.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "booking/night_store.h"

#include "game/fwd.h"

namespace matches {
class Report;
}

namespace matches::singles {

// One man of a singles finish, the winner or the loser, as his card slot holds him.
struct Corner {
    booking::NightStore::Slot slot;

    const std::string& name() const { return slot.wrestler; }
    const std::string& rival() const { return slot.feudingwith; }
    const std::string& partner() const { return slot.tagteampartner; }
    // A faction counts when two or more other members share it.
    bool hasFaction() const { return factionNamed() && slot.factionmembers.size() > 1; }
    bool factionNamed() const { return slot.faction != "None"; }
    bool hasManager() const { return slot.manager != "None"; }
    bool femaleManager() const { return slot.managermf == "f"; }
    bool feuds() const { return slot.inafeud == "yes"; }
    bool feudFlagNo() const { return slot.inafeud == "no"; }
    bool hasPartner() const { return !slot.tagteampartner.empty(); }
};

// A feud with anyone but this match's opponent; a "no" flag never counts,
// whatever rival an earlier match left in the card.
inline bool outsideFeud(const Corner& man, const Corner& opponent) {
    return !man.feudFlagNo() && man.rival() != opponent.name();
}

// Says the half of a finish table for the man's finisher type.
void finish(Report& r, std::span<const std::string_view> table, const Corner& man);

// A member of the faction list drawn from positions 1 to n - 1: the first
// listed member is never drawn.
std::string randommember(game::Game& game, const std::vector<std::string>& members);

}  // namespace matches::singles
