#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace feuds {

class FeudScreen : public ui::Screen {
public:
    explicit FeudScreen(game::Game& game);

    // Every wrestler now in a feud, in the order picked.
    std::vector<std::string> feudList;
    // Picks the feud being started needs ("2" singles, "4" tag) and has so far.
    std::string numtochoose = "0";
    std::string numchosen = "0";
};

// The main screen's "Feuds": the feud screen.
void openfeuds(game::Game& game);

}  // namespace feuds
