/*
 * Holds tonight's card as numbered member groups and gives indexed access to them. slot builds a
 * Slot of references to the k-th member of each group through static tables of member pointers, so
 * writes through a Slot change the store itself. sideName names a tag side from its two slots.
 * filedreport and segment map 1 to 7 onto the report and segment lists. Each accessor throws
 * std::out_of_range outside its range.
 */
#include "booking/night_store.h"

#include <stdexcept>
#include <string>

#include "game/game.h"
#include "state/value.h"

namespace booking {

NightStore::NightStore(game::Game& game) : ui::Screen(game.desktop, "Form14") {}

std::string NightStore::sideName(int side) const {
    if (side != 1 && side != 2) throw std::out_of_range("no tag side " + state::text(side));
    // Side 1 reads slots 1 and 2, side 2 reads slots 3 and 4.
    const std::string& a = side == 1 ? wrestler1 : wrestler3;
    const std::string& b = side == 1 ? wrestler2 : wrestler4;
    const std::string& ta = side == 1 ? tagteam1 : tagteam3;
    const std::string& tb = side == 1 ? tagteam2 : tagteam4;
    // Both slots in team "X" give "X"; "None" on both, or two different teams, give "<first> &
    // <second>".
    return ta != "None" && ta == tb ? ta : a + " & " + b;
}

NightStore::Slot NightStore::slot(int k) {
    if (k < 1 || k > 4) throw std::out_of_range("no card slot " + state::text(k));
    using S = std::string NightStore::*;
    using L = std::vector<std::string> NightStore::*;
    using N = NightStore;
    // Member pointers do not depend on an instance, so one static table per field serves every
    // store; each table must list its fields in slot order 1 to 4.
    static constexpr S wrestler[] = {&N::wrestler1, &N::wrestler2, &N::wrestler3, &N::wrestler4};
    static constexpr S pop[] = {&N::pop1, &N::pop2, &N::pop3, &N::pop4};
    static constexpr S ent[] = {&N::ent1, &N::ent2, &N::ent3, &N::ent4};
    static constexpr S finisher[] = {&N::finisher1, &N::finisher2, &N::finisher3, &N::finisher4};
    static constexpr S finishertype[] = {&N::finishertype1, &N::finishertype2, &N::finishertype3, &N::finishertype4};
    static constexpr S weapon[] = {&N::weapon1, &N::weapon2, &N::weapon3, &N::weapon4};
    static constexpr S ringstyle[] = {&N::ringstyle1, &N::ringstyle2, &N::ringstyle3, &N::ringstyle4};
    static constexpr S style[] = {&N::style1, &N::style2, &N::style3, &N::style4};
    static constexpr S manager[] = {&N::manager1, &N::manager2, &N::manager3, &N::manager4};
    static constexpr S managermf[] = {&N::managermf1, &N::managermf2, &N::managermf3, &N::managermf4};
    static constexpr S faction[] = {&N::faction1, &N::faction2, &N::faction3, &N::faction4};
    static constexpr L members[] = {&N::factionmembers1, &N::factionmembers2, &N::factionmembers3,
                                    &N::factionmembers4};
    static constexpr S tagteam[] = {&N::tagteam1, &N::tagteam2, &N::tagteam3, &N::tagteam4};
    static constexpr S partner[] = {&N::tagteampartner1, &N::tagteampartner2, &N::tagteampartner3,
                                    &N::tagteampartner4};
    static constexpr S faceheel[] = {&N::faceheel1, &N::faceheel2, &N::faceheel3, &N::faceheel4};
    static constexpr S inafeud[] = {&N::inafeud1, &N::inafeud2, &N::inafeud3, &N::inafeud4};
    static constexpr S feudingwith[] = {&N::feudingwith1, &N::feudingwith2, &N::feudingwith3, &N::feudingwith4};
    // Card slots are numbered from 1; the tables are indexed from 0.
    const int i = k - 1;
    // Aggregate initialisation binds the references by position. The order must match Slot's field
    // order exactly, since most fields are std::string& and a swap would compile yet bind the
    // wrong field.
    return {this->*wrestler[i],  this->*pop[i],     this->*ent[i],       this->*finisher[i], this->*finishertype[i],
            this->*weapon[i],    this->*ringstyle[i], this->*style[i],   this->*manager[i],  this->*managermf[i],
            this->*faction[i],   this->*members[i], this->*tagteam[i],   this->*partner[i],  this->*faceheel[i],
            this->*inafeud[i],   this->*feudingwith[i]};
}

std::vector<std::string>& NightStore::filedreport(int k) {
    // match8, the closing segment, cannot be reached through this accessor.
    std::vector<std::string>* reports[] = {&match1, &match2, &match3, &match4, &match5, &match6, &match7};
    // The range is checked before indexing, so k outside 1 to 7 throws instead of reading past the
    // array.
    if (k < 1 || k > 7) throw std::out_of_range("filed report " + state::text(k));
    return *reports[k - 1];
}

std::vector<std::string>& NightStore::segment(int k) {
    std::vector<std::string>* segments[] = {&angle1, &angle2, &angle3, &angle4, &angle5, &angle6, &angle7};
    if (k < 1 || k > 7) throw std::out_of_range("segment " + state::text(k));
    return *segments[k - 1];
}

}  // namespace booking
