#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace feuds {

// Heat states: the colour of a heat bar.
constexpr ui::Colour kRising = 33023;     // orange: the heat can still grow
constexpr ui::Colour kCooling = 12582912;  // dark blue: it no longer grows

// A slot's heat bar: its back colour is the heat state, its width the feud
// heat in twips (0 to 10000; 15 in a new game). The width is the store; the
// bar's place on screen follows it.
class HeatBar : public ui::Label {
public:
    HeatBar(ui::Screen& s, std::string name) : ui::Label(s, std::move(name)) {
        transparent = false;
        backColour = kRising;
    }
    int width = 15;
};

class FeudScreen : public ui::Screen {
public:
    explicit FeudScreen(game::Game& game);

    // Feud slots 1 to 5: the heading ("" = free slot), clickable.
    ui::Label feudheading1{*this, "feudheading1"};
    ui::Label feudheading2{*this, "feudheading2"};
    ui::Label feudheading3{*this, "feudheading3"};
    ui::Label feudheading4{*this, "feudheading4"};
    ui::Label feudheading5{*this, "feudheading5"};
    HeatBar heat1{*this, "heat1"};
    HeatBar heat2{*this, "heat2"};
    HeatBar heat3{*this, "heat3"};
    HeatBar heat4{*this, "heat4"};
    HeatBar heat5{*this, "heat5"};
    // Members a, b (singles, or tag side 1) and c, d (tag side 2) of each slot; "" = free.
    std::string feud1a, feud1b, feud1c, feud1d;
    std::string feud2a, feud2b, feud2c, feud2d;
    std::string feud3a, feud3b, feud3c, feud3d;
    std::string feud4a, feud4b, feud4c, feud4d;
    std::string feud5a, feud5b, feud5c, feud5d;

    // Every wrestler now in a feud, in the order picked.
    std::vector<std::string> feudList;
    // Picks the feud being started needs ("2" singles, "4" tag) and has so far.
    std::string numtochoose = "0";
    std::string numchosen = "0";
};

// The main screen's "Feuds": the feud screen.
void openfeuds(game::Game& game);

}  // namespace feuds
