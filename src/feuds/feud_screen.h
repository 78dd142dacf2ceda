#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"
#include "ui/style.h"

#include "game/fwd.h"

namespace feuds {

constexpr int kSlots = 5;
// A heat bar's frame spans the screen's content; the heat grows up to it.
constexpr int kFrameWidth = ui::grid::width;

// Heat states, held as the heat bar's colour.
constexpr ui::Colour kRising = 33023;      // orange: the heat can still grow
constexpr ui::Colour kCooling = 12582912;  // dark blue: it no longer grows

// A feud's heat bar: its width in twips is the heat, its colour the heat
// state. Drawn over its frame from the frame's left edge; clicks pass through.
class HeatBar : public ui::Shape {
public:
    HeatBar(ui::Screen& s, std::string name, int left, int top);
    int width() const { return width_; }
    void setWidth(int twips);
    ui::Colour colour() const { return fillColour; }
    void setColour(ui::Colour c) { fillColour = c; }

private:
    int left_, top_;
    int width_ = 0;
};

// The feud screen and the feud table: five slots, each a heading (empty: the
// slot is free), members a to d (d set: a tag feud) and a heat bar.
class FeudScreen : public ui::Screen {
public:
    explicit FeudScreen(game::Game& game);

    ui::Label title{*this, "Label1", "Feuds"};
    ui::Label feudheading1{*this, "feudheading1"};
    ui::Label slot1Frame{*this, "Label2"};
    HeatBar heat1{*this, "heat1", 735, 1260};
    ui::Label feudheading2{*this, "feudheading2"};
    ui::Label slot2Frame{*this, "Label4"};
    HeatBar heat2{*this, "heat2", 735, 2520};
    ui::Label feudheading3{*this, "feudheading3"};
    ui::Label slot3Frame{*this, "Label11"};
    HeatBar heat3{*this, "heat3", 735, 3780};
    ui::Label feudheading4{*this, "feudheading4"};
    ui::Label slot4Frame{*this, "Label18"};
    HeatBar heat4{*this, "heat4", 735, 5040};
    ui::Label feudheading5{*this, "feudheading5"};
    ui::Label slot5Frame{*this, "Label25"};
    HeatBar heat5{*this, "heat5", 735, 6300};
    ui::Label heading{*this, "heading", "New Singles Feud"};
    ui::Label newTagFeud{*this, "Label31", "New Tag Team Feud"};
    ui::Label endFeud{*this, "Label32", "End Feud"};
    ui::Label back{*this, "Label33", "Back To Main Screen"};

    // Members of slots 1 to 5: a and b (singles, or tag side 1), c and d (tag side 2).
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
    // Tag teams of the two members of the tag heading's side being written.
    std::string tagfeud1, tagfeud2;
    // The midweek angles' copy of the twenty members, slot by slot; run only.
    std::vector<std::string> allfeuds;

    struct Slot {
        ui::Label& heading;
        std::string& a;
        std::string& b;
        std::string& c;
        std::string& d;
        HeatBar& heat;
    };
    // Slot 1 to 5; throws std::out_of_range for another number.
    Slot slot(int n);
};

}  // namespace feuds
