/*
 * Declares the venue screen's labels one by one, under the names the form gives them, and groups
 * them three to a row so code can reach a venue's labels by its row number. The constructor fills
 * and places every row from the venues table. row(k) is how both the constructor and the booking
 * code find a row's labels.
 */
#pragma once
#include <array>
#include "game/fwd.h"
#include "ui/screen.h"

namespace shownight {

// "Choose Venue": sixteen arenas, their capacity and hire cost; a click on a
// venue's name books it for tonight's show.
class VenueScreen : public ui::Screen {
public:
    // Sets captions, positions, fonts and click actions for all rows; it reads venues()[k - 1] for
    // k up to kRows, so the table needs at least kRows entries.
    explicit VenueScreen(game::Game& game);

    ui::Label heading{*this, "Label1", "Choose Venue"};
    ui::Label venueHeading{*this, "Label47", "Venue"};
    ui::Label capacityHeading{*this, "Label48", "Capacity"};
    ui::Label hireCostHeading{*this, "Label49", "Hire Cost"};

    ui::Label venue1{*this, "Label2"};
    ui::Label capacity1{*this, "Label3"};
    ui::Label hireCost1{*this, "Label4"};
    ui::Label venue2{*this, "Label5"};
    ui::Label capacity2{*this, "Label6"};
    ui::Label hireCost2{*this, "Label7"};
    ui::Label venue3{*this, "Label8"};
    ui::Label capacity3{*this, "Label9"};
    ui::Label hireCost3{*this, "Label10"};
    ui::Label venue4{*this, "Label11"};
    ui::Label capacity4{*this, "Label12"};
    ui::Label hireCost4{*this, "Label13"};
    ui::Label venue5{*this, "Label14"};
    ui::Label capacity5{*this, "Label15"};
    ui::Label hireCost5{*this, "Label16"};
    ui::Label venue6{*this, "Label17"};
    ui::Label capacity6{*this, "Label18"};
    ui::Label hireCost6{*this, "Label19"};
    ui::Label venue7{*this, "Label20"};
    ui::Label capacity7{*this, "Label21"};
    ui::Label hireCost7{*this, "Label22"};
    ui::Label venue8{*this, "Label23"};
    ui::Label capacity8{*this, "Label24"};
    ui::Label hireCost8{*this, "Label25"};
    ui::Label venue9{*this, "Label26"};
    ui::Label capacity9{*this, "Label27"};
    ui::Label hireCost9{*this, "Label28"};
    ui::Label venue10{*this, "Label29"};
    ui::Label capacity10{*this, "Label30"};
    ui::Label hireCost10{*this, "Label31"};
    ui::Label venue11{*this, "Label32"};
    ui::Label capacity11{*this, "Label33"};
    ui::Label hireCost11{*this, "Label34"};
    ui::Label venue12{*this, "Label35"};
    ui::Label capacity12{*this, "Label36"};
    ui::Label hireCost12{*this, "Label37"};
    ui::Label venue13{*this, "Label38"};
    ui::Label capacity13{*this, "Label39"};
    ui::Label hireCost13{*this, "Label40"};
    ui::Label venue14{*this, "Label41"};
    ui::Label capacity14{*this, "Label42"};
    ui::Label hireCost14{*this, "Label43"};
    ui::Label venue15{*this, "Label44"};
    ui::Label capacity15{*this, "Label45"};
    ui::Label hireCost15{*this, "Label46"};
    // The sixteenth row's form names run downward, 52 to 50, unlike the rows above; a label
    // belongs to its column by the member it is, not by its form number.
    ui::Label venue16{*this, "Label52"};
    ui::Label capacity16{*this, "Label51"};
    ui::Label hireCost16{*this, "Label50"};

    // Must match the row count of rows_ and the sixteen entries of venues(), since the constructor
    // pairs row k with venue k.
    static constexpr int kRows = 16;
    struct Row {
        ui::Label& venue;
        ui::Label& capacity;
        ui::Label& hireCost;
    };
    // Venue row k, 1 to 16.
    Row row(int k) { return rows_[ui::familyIndex(k, rows_.size())]; }

private:
    // Each Row holds references to members of this same screen, so the array is filled in the
    // member initializers and never reseated; row() hands out copies of these references.
    const std::array<Row, kRows> rows_{{
                                       {venue1, capacity1, hireCost1},
                                       {venue2, capacity2, hireCost2},
                                       {venue3, capacity3, hireCost3},
                                       {venue4, capacity4, hireCost4},
                                       {venue5, capacity5, hireCost5},
                                       {venue6, capacity6, hireCost6},
                                       {venue7, capacity7, hireCost7},
                                       {venue8, capacity8, hireCost8},
                                       {venue9, capacity9, hireCost9},
                                       {venue10, capacity10, hireCost10},
                                       {venue11, capacity11, hireCost11},
                                       {venue12, capacity12, hireCost12},
                                       {venue13, capacity13, hireCost13},
                                       {venue14, capacity14, hireCost14},
                                       {venue15, capacity15, hireCost15},
                                       {venue16, capacity16, hireCost16}}};
};

}  // namespace shownight
