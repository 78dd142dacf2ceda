#pragma once
// A game beside the two promotions wrestlers leave for, the rival and the
// third, under the first profile: each source roster holds its placeholder
// row "Nobody" and the roster table its own, the rival rates 3.00 to 6.00 and
// every audience and attendance figure stands at 1000.
#include <string>
#include <vector>

#include "shell/settings.h"
#include "support/harness.h"

namespace testing_support {

struct Promotion {
    std::string code, displayName;
    std::string objectName = {};  // in running text; read of the rival alone
};

struct RivalsGame : TestGame {
    RivalsGame(const Promotion& rival, const Promotion& third) {
        namespace settings = shell::settings;
        auto& info = game.world.info;
        settings::write(info, settings::rivalCode, rival.code);
        settings::write(info, settings::rivalDisplayName, rival.displayName);
        settings::write(info, settings::rivalObjectName, rival.objectName);
        settings::write(info, settings::thirdCode, third.code);
        settings::write(info, settings::thirdDisplayName, third.displayName);
        settings::write(info, settings::profile, "1");
        for (auto* r : rosters()) r->append(std::vector<std::string>{"Nobody"});
        game.roster.table.append(std::vector<std::string>{"Placeholder"});
        auto& tv = game.tv;
        tv.opphighestrating = "600";
        tv.opplowestrating = "300";
        tv.show1aud = tv.show1att = tv.show2aud = tv.show2att = tv.ppvaud = tv.ppvatt = "1000";
    }

    // The four source rosters.
    std::vector<shell::SourceRoster*> rosters() {
        auto& w = game.world;
        return {&w.wcw, &w.wwf, &w.ecw, &w.other};
    }

    // Each show's audience and attendance, the PPV's last.
    std::vector<std::string> audience() const {
        const auto& tv = game.tv;
        return {tv.show1aud, tv.show1att, tv.show2aud, tv.show2att, tv.ppvaud, tv.ppvatt};
    }
};

}  // namespace testing_support
