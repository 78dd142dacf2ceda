#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace events {

// The tournament bracket and the tournament's own totals.
class BracketScreen : public ui::Screen {
public:
    explicit BracketScreen(game::Game& game);

    ui::Label heading{*this, "Label1"};

    std::string numchosen = "0";  // entrants picked so far
    // The eight entrants in pick order (first round 1 v 2, 3 v 4, 5 v 6, 7 v 8),
    // with their draw and entertainment values. During the night the
    // entertainment values of a stage's men stand in its first slots.
    ui::Label qfinal1{*this, "qfinal1"};
    ui::Label qfinal2{*this, "qfinal2"};
    ui::Label qfinal3{*this, "qfinal3"};
    ui::Label qfinal4{*this, "qfinal4"};
    ui::Label qfinal5{*this, "qfinal5"};
    ui::Label qfinal6{*this, "qfinal6"};
    ui::Label qfinal7{*this, "qfinal7"};
    ui::Label qfinal8{*this, "qfinal8"};
    std::string pop1 = "0", pop2 = "0", pop3 = "0", pop4 = "0", pop5 = "0", pop6 = "0", pop7 = "0", pop8 = "0";
    std::string ent1 = "0", ent2 = "0", ent3 = "0", ent4 = "0", ent5 = "0", ent6 = "0", ent7 = "0", ent8 = "0";
    std::string alreadybooked = "no";

    // The winners of the quarter-finals and of the semi-finals, hidden in
    // their background's colour until the playback reaches their cue.
    ui::Label sfinal1{*this, "sfinal1"};
    ui::Label sfinal2{*this, "sfinal2"};
    ui::Label sfinal3{*this, "sfinal3"};
    ui::Label sfinal4{*this, "sfinal4"};
    ui::Label final1{*this, "final1"};
    ui::Label final2{*this, "final2"};
    std::string winner = "winner";  // named only in the commentary

    std::string totalpop = "0";  // on a PPV, after the ratings, the buy rate
    std::string totalent = "0";  // on a PPV, after the ratings, the gross
    std::string percentagepop;   // the tournament's draw as a whole percentage
    std::string percentageent;   // its entertainment as a whole percentage
    std::string rating2;         // on a PPV, the buys
    std::string bestmatch = "0", bestmatchvs;
    std::string worstmatch = "200", worstmatchvs;

    // The commentary: the line on screen and the lines still to come.
    ui::Label commentary{*this, "commentary"};
    std::vector<std::string> commentaryLines;
    ui::Label prompt{*this, "Label2", "Press Space To Advance"};

    // Lines 1 to 16 join the entrants to the semi-finalists, 17 to 24 the
    // semi-finalists to the finalists.
    ui::Line bracketLine1{*this, "Line1"}, bracketLine2{*this, "Line2"}, bracketLine3{*this, "Line3"},
        bracketLine4{*this, "Line4"}, bracketLine5{*this, "Line5"}, bracketLine6{*this, "Line6"},
        bracketLine7{*this, "Line7"}, bracketLine8{*this, "Line8"}, bracketLine9{*this, "Line9"},
        bracketLine10{*this, "Line10"}, bracketLine11{*this, "Line11"}, bracketLine12{*this, "Line12"},
        bracketLine13{*this, "Line13"}, bracketLine14{*this, "Line14"}, bracketLine15{*this, "Line15"},
        bracketLine16{*this, "Line16"}, bracketLine17{*this, "Line17"}, bracketLine18{*this, "Line18"},
        bracketLine19{*this, "Line19"}, bracketLine20{*this, "Line20"}, bracketLine21{*this, "Line21"},
        bracketLine22{*this, "Line22"}, bracketLine23{*this, "Line23"}, bracketLine24{*this, "Line24"};

    static constexpr int kEntrants = 8;
    struct Entrant {
        ui::Label& name;
        std::string& pop;
        std::string& ent;
    };
    // Bracket position k, 1 to 8.
    Entrant entrant(int k) { return entrants_[ui::familyIndex(k, entrants_.size())]; }
    // Entertainment slot k, 1 to 8.
    std::string& ent(int k) { return entrant(k).ent; }
    // The six names the playback reveals, in the order of their cues:
    // sfinal1 .. sfinal4, final1, final2.
    ui::Label& revealed(int k) { return revealed_[ui::familyIndex(k, revealed_.size())]; }
    static constexpr int kRevealed = 6;
    // Where in the night's commentary, counted from its first line, the line
    // on screen stands and each reveal's cue was told.
    size_t lineOnScreen = 0;
    std::array<size_t, kRevealed> cueAt{};
    ui::Line& bracketLine(int k) { return lines_[ui::familyIndex(k, lines_.size())]; }

private:
    const std::array<Entrant, kEntrants> entrants_{{{qfinal1, pop1, ent1},
                                                    {qfinal2, pop2, ent2},
                                                    {qfinal3, pop3, ent3},
                                                    {qfinal4, pop4, ent4},
                                                    {qfinal5, pop5, ent5},
                                                    {qfinal6, pop6, ent6},
                                                    {qfinal7, pop7, ent7},
                                                    {qfinal8, pop8, ent8}}};
    const std::array<std::reference_wrapper<ui::Label>, kRevealed> revealed_{
        {sfinal1, sfinal2, sfinal3, sfinal4, final1, final2}};
    const std::array<std::reference_wrapper<ui::Line>, 24> lines_{
        {bracketLine1,  bracketLine2,  bracketLine3,  bracketLine4,  bracketLine5,  bracketLine6,
         bracketLine7,  bracketLine8,  bracketLine9,  bracketLine10, bracketLine11, bracketLine12,
         bracketLine13, bracketLine14, bracketLine15, bracketLine16, bracketLine17, bracketLine18,
         bracketLine19, bracketLine20, bracketLine21, bracketLine22, bracketLine23, bracketLine24}};
};

}  // namespace events
