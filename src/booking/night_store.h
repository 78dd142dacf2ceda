#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace booking {

// Never shown: tonight's card and what the night builds from it.
class NightStore : public ui::Screen {
public:
    explicit NightStore(game::Game& game);

    // The match card: four slots, filled in pick order by "Book In Match".
    // "None" for no manager, faction or tag team.
    std::string wrestler1, wrestler2, wrestler3, wrestler4;
    std::string pop1, pop2, pop3, pop4;
    std::string ent1, ent2, ent3, ent4;
    std::string finisher1, finisher2, finisher3, finisher4;
    std::string finishertype1, finishertype2, finishertype3, finishertype4;  // "p" pinning, else submission
    std::string weapon1, weapon2, weapon3, weapon4;
    std::string ringstyle1, ringstyle2, ringstyle3, ringstyle4;
    std::string style1, style2, style3, style4;  // contract expiry, not a ring style
    std::string manager1, manager2, manager3, manager4;
    std::string managermf1, managermf2, managermf3, managermf4;  // "m" / "f"
    std::string faction1, faction2, faction3, faction4;
    std::vector<std::string> factionmembers1, factionmembers2, factionmembers3, factionmembers4;
    std::string tagteam1, tagteam2, tagteam3, tagteam4;
    std::string tagteampartner1, tagteampartner2, tagteampartner3, tagteampartner4;
    std::string faceheel1, faceheel2, faceheel3, faceheel4;
    // Feud flags, set by the match engine: "yes" / "no" and the feud opponent.
    // The opponents start as the stores' own names ("feudingwith1" ..), which
    // no card slot holds, so that before the first simulation no slot, not
    // even an empty one, reads as a feud opponent.
    std::string inafeud1, inafeud2, inafeud3, inafeud4;
    std::string feudingwith1 = "feudingwith1", feudingwith2 = "feudingwith2", feudingwith3 = "feudingwith3",
                feudingwith4 = "feudingwith4";

    // Participants of the match being booked ("2", "3", "4" or "6") and picked so far.
    std::string numtochoose = "0";
    std::string numchosen = "0";

    // Tonight's card list: names picked tonight (a guest referee excepted) and
    // the titles already on the line, in the order of events.
    std::vector<std::string> cardList;

    // Card slot k, 1 to 4.
    struct Slot {
        std::string& wrestler;
        std::string& pop;
        std::string& ent;
        std::string& finisher;
        std::string& finishertype;
        std::string& weapon;
        std::string& ringstyle;
        std::string& style;
        std::string& manager;
        std::string& managermf;
        std::string& faction;
        std::vector<std::string>& factionmembers;
        std::string& tagteam;
        std::string& tagteampartner;
        std::string& faceheel;
        std::string& inafeud;
        std::string& feudingwith;
    };
    Slot slot(int k);

    // The name of tag side 1 (slots 1 and 2) or 2 (slots 3 and 4): the tag
    // team both share, else "<first> & <second>".
    std::string sideName(int side) const;

    // The winner code of the match being simulated: "r" undecided, "1" to "3"
    // a card slot or tag side, "b" both men pushed.
    std::string whowins;
    // Report of the match being simulated, line by line, item 0 the header.
    std::vector<std::string> tempmatch;

    // Show segment lists: the lines played before matches 1 to 7.
    std::vector<std::string> angle1, angle2, angle3, angle4, angle5, angle6, angle7;
    // Filed reports of matches 1 to 7; match8 is the closing segment.
    std::vector<std::string> match1, match2, match3, match4, match5, match6, match7, match8;

    // Show night: the last show's TV rating and the rival's (after a PPV its gross
    // and buys); ratingextra is carried in saves only.
    std::string rating1 = "0";
    std::string rating2 = "0";
    std::string ratingextra = "0";

    // Show totals: tonight's draw and entertainment, and the 1-in-N injury
    // risk of the match being confirmed (kept from match to match).
    std::string totalpop = "0";
    std::string totalent = "0";
    std::string injuryrisk = "0";
    // Ring names hurt tonight, one per injury drawn, in draw order.
    std::vector<std::string> injuries;
    // Whether the roster row being looked at is on tonight's card: "yes" / "no".
    std::string booked;

    // Whether this match's title check has run; a match runs it at most once.
    bool titlechecked = false;

    // Filed report k, 1 to 7.
    std::vector<std::string>& filedreport(int k);
    // The segment played before match k, 1 to 7.
    std::vector<std::string>& segment(int k);
};

}  // namespace booking
