#pragma once
#include <array>
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace market {

// The offers the other promotions have made for the player's wrestlers, one
// row each, and in its other mode the wrestlers receiving a push.
class DealsScreen : public ui::Screen {
public:
    static constexpr int kRows = 8;

    explicit DealsScreen(game::Game& game);

    ui::Label heading{*this, "Label1"};
    ui::Label space1{*this, "space1"}, space2{*this, "space2"}, space3{*this, "space3"}, space4{*this, "space4"},
        space5{*this, "space5"}, space6{*this, "space6"}, space7{*this, "space7"}, space8{*this, "space8"};
    ui::Label question{*this, "Label10"};
    ui::Label acceptOffer{*this, "Label11", "Accept Offer"};
    ui::Label rejectOffer{*this, "Label12", "Reject Offer"};
    ui::Label ok{*this, "Label2", "OK"};

    // Ring names of the pushed wrestlers, in the order the pushes were given.
    ui::ListBox pushList{*this, "List1"};

    // Offer list, oldest first: the wrestler wanted, the offering promotion's
    // code, the amount and the days (kept with the offer, never counted down).
    std::vector<std::string> names;
    std::vector<std::string> feds;
    std::vector<std::string> offers;
    std::vector<std::string> days;

    // Offer row k, 1 to 8; the chosen row is the one painted yellow.
    ui::Label& space(int k);
    // The chosen row, or 0 when none is.
    int chosen() const;
    // Drops offer k (0-based) from all four columns; the later ones move up.
    void removeOffer(int k);

private:
    std::array<ui::Label*, kRows> rows_{&space1, &space2, &space3, &space4, &space5, &space6, &space7, &space8};
};

}  // namespace market
