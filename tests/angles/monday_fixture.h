#pragma once
// A Monday main event booked straight into the stores the angles read, and
// the seven show segment lists read back as "list line" texts.
#include <string>
#include <vector>

#include "angles/monday.h"
#include "game/game.h"
#include "shell/settings.h"
#include "support/harness.h"

namespace monday_testing {

using Lines = std::vector<std::string>;

// A main event and the world around it; the defaults are a singles match
// without a title between two faces, belt 1 held by a man outside it.
struct Card {
    std::string matchtype = "Singles";
    std::string stipulation = "None";
    std::string title = "None";
    std::string champion = "Vic Stone";
    std::string faceheel1 = "Face", faceheel2 = "Face", faceheel3 = "Face";
    std::string pop1 = "50", pop2 = "50";
    std::string tagteam1 = "None", tagteam2 = "None", tagteam3 = "None", tagteam4 = "None";
    // As the engine leaves them before any simulation has written them.
    std::string feudingwith1 = "feudingwith1", feudingwith2 = "feudingwith2";
};

struct MondayGame : testing_support::TestGame {
    MondayGame() {
        namespace s = shell::settings;
        auto& info = game.world.info;
        info.assign(s::kInfoLines, "");
        info[s::fullName] = "Iron Ring Wrestling";
        info[s::runningName] = "Iron Ring";
        info[s::beltName(1)] = "World Title";
        info[s::beltName(2)] = "Second Title";
        info[s::beltName(6)] = "Tag Team Titles";
        info[s::mondayShow] = "Monday Mayhem";
        game.world.playername = "Jo Marsh";
        game.world.interviewer1 = "Ian Pike";
        game.world.interviewer2 = "Mo Reed";
        game.champions.belt1Caption.caption = "World Champion";
        const char* names[] = {"Rex Calder", "Dunmore", "Ty Orne", "Sam Veitch"};
        const char* weapons[] = {"a lead pipe", "a kendo stick", "a chair", "a chair"};
        for (int k = 1; k <= 4; ++k) {
            game.night.slot(k).wrestler = names[k - 1];
            game.night.slot(k).weapon = weapons[k - 1];
        }
    }

    void book(const Card& c) {
        auto& n = game.night;
        game.booking.matchtype.text = c.matchtype;
        game.booking.stipulation.text = c.stipulation;
        game.booking.titleonline.text = c.title;
        game.champions.belt1Champion.caption = c.champion;
        n.faceheel1 = c.faceheel1;
        n.faceheel2 = c.faceheel2;
        n.faceheel3 = c.faceheel3;
        n.pop1 = c.pop1;
        n.pop2 = c.pop2;
        n.tagteam1 = c.tagteam1;
        n.tagteam2 = c.tagteam2;
        n.tagteam3 = c.tagteam3;
        n.tagteam4 = c.tagteam4;
        n.feudingwith1 = c.feudingwith1;
        n.feudingwith2 = c.feudingwith2;
    }

    // Every line of lists 1 to 7, in playing order, led by its list number.
    Lines segments() {
        Lines out;
        for (int k = 1; k <= 7; ++k)
            for (const std::string& line : game.night.segment(k)) out.push_back(std::to_string(k) + " " + line);
        return out;
    }
};

}  // namespace monday_testing
