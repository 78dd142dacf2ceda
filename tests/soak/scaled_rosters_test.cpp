// The benchmark's and the soak's grown rosters: each copy keeps its own team,
// faction, manager and second ring name, and the reserved row stands once.
#include "support/scaled_rosters.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

// Looks the name up among play::scaledFiles() and throws std::out_of_range with the name when none
// matches, so a misspelt file fails the test.
const play::ScaledFile& fileNamed(const std::string& name) {
    for (const auto& f : play::scaledFiles())
        if (f.name == name) return f;
    throw std::out_of_range(name);
}

TEST(ScaledRosters, EachCopyKeepsItsOwnTeamFactionAndManager) {
    const std::string start =
        "Reserved Row,0,0,0,0,\"Never shown.\",1,Face,May 2001,None,no,0,50,no,no,a chair,p,Basic,50\n"
        "Ann Vale,80,70,900,9000,\"Quick, and loud.\",2,Heel,May 2001,Drop,The Pair,0,60,The Pack,Sid Crook,a "
        "bat,p,Flyer,5\n"
        "Bo Lee,60,50,500,5000,\"Solo.\",1,Face,June 2001,Slam,no,0,40,no,no,a chair,s,Basic,3\n";
    // Grown 3-fold: the original rows stay first, then a " 2" copy and a " 3" copy of each
    // wrestler, after the reserved row, which is never copied. Ann's team, faction and manager
    // take the same suffix, while Bo's "no" columns stay "no". The quoted text with its comma
    // survives whole.
    EXPECT_EQ(play::scaledText(start, fileNamed("wwf1.qx1"), 3),
              "Reserved Row,0,0,0,0,\"Never shown.\",1,Face,May 2001,None,no,0,50,no,no,a chair,p,Basic,50\n"
              "Ann Vale,80,70,900,9000,\"Quick, and loud.\",2,Heel,May 2001,Drop,The Pair,0,60,The Pack,Sid Crook,a "
              "bat,p,Flyer,5\n"
              "Bo Lee,60,50,500,5000,\"Solo.\",1,Face,June 2001,Slam,no,0,40,no,no,a chair,s,Basic,3\n"
              "Ann Vale 2,80,70,900,9000,\"Quick, and loud.\",2,Heel,May 2001,Drop,The Pair 2,0,60,The Pack 2,Sid "
              "Crook 2,a bat,p,Flyer,5\n"
              "Bo Lee 2,60,50,500,5000,\"Solo.\",1,Face,June 2001,Slam,no,0,40,no,no,a chair,s,Basic,3\n"
              "Ann Vale 3,80,70,900,9000,\"Quick, and loud.\",2,Heel,May 2001,Drop,The Pair 3,0,60,The Pack 3,Sid "
              "Crook 3,a bat,p,Flyer,5\n"
              "Bo Lee 3,60,50,500,5000,\"Solo.\",1,Face,June 2001,Slam,no,0,40,no,no,a chair,s,Basic,3\n");
    // A managers file grows the same way: each name is suffixed and its m or f column is kept.
    EXPECT_EQ(play::scaledText("Sid Crook,m\nMae Hart,f\n", fileNamed("wwfmanagers.qx1"), 2),
              "Sid Crook,m\nMae Hart,f\nSid Crook 2,m\nMae Hart 2,f\n");
    // A quote left open makes the text unreadable, so no grown text comes back.
    EXPECT_EQ(play::scaledText("Cut,\"short\n", fileNamed("wwfmanagers.qx1"), 2), std::nullopt);
}

}  // namespace
