#pragma once
#include <array>
#include <string>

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
    // with their draw and entertainment values.
    ui::Label qfinal1{*this, "qfinal1"};
    ui::Label qfinal2{*this, "qfinal2"};
    ui::Label qfinal3{*this, "qfinal3"};
    ui::Label qfinal4{*this, "qfinal4"};
    ui::Label qfinal5{*this, "qfinal5"};
    ui::Label qfinal6{*this, "qfinal6"};
    ui::Label qfinal7{*this, "qfinal7"};
    ui::Label qfinal8{*this, "qfinal8"};
    std::string pop1, pop2, pop3, pop4, pop5, pop6, pop7, pop8;
    std::string ent1, ent2, ent3, ent4, ent5, ent6, ent7, ent8;
    std::string alreadybooked = "no";
    std::string percentagepop;  // the tournament's draw as a whole percentage

    static constexpr int kEntrants = 8;
    struct Entrant {
        ui::Label& name;
        std::string& pop;
        std::string& ent;
    };
    // Bracket position k, 1 to 8.
    Entrant entrant(int k) { return entrants_[ui::familyIndex(k, entrants_.size())]; }
    std::string totalpop = "0";
    std::string totalent = "0";
    std::string worstmatch = "200";
    std::string bestmatch = "0";

private:
    const std::array<Entrant, kEntrants> entrants_{{{qfinal1, pop1, ent1},
                                                    {qfinal2, pop2, ent2},
                                                    {qfinal3, pop3, ent3},
                                                    {qfinal4, pop4, ent4},
                                                    {qfinal5, pop5, ent5},
                                                    {qfinal6, pop6, ent6},
                                                    {qfinal7, pop7, ent7},
                                                    {qfinal8, pop8, ent8}}};
};

}  // namespace events
