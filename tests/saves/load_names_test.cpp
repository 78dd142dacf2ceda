// Loading looks up some stores of the format by name, before it applies any.
// Only a listed name compiles as a look-up; here each listed name is found in
// the format, so that a store renamed there fails this test, not a player's load.
#include <gtest/gtest.h>

#include <string_view>

#include "saves/format.h"
#include "saves/load_game.h"

namespace {

TEST(LoadNames, EachStoreLoadingLooksUpStandsInTheFormatOnce) {
    for (std::string_view name : saves::kStoresLoadingReads) {
        int found = 0;
        for (const saves::SavedFile& f : saves::savedFiles())
            for (const saves::Store& s : f.stores) found += name == s.name;
        EXPECT_EQ(found, 1) << name;
    }
}

}  // namespace
