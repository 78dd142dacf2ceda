/*
 * Runs loadPicture over a table of file names in a fresh test game each time, and checks that only
 * the readable picture loads, while each failure shows its one expected message and leaves the
 * image with no picture.
 */
#include <gtest/gtest.h>

#include "support/harness.h"

TEST(LoadPicture, ReportsWhatCannotBeShownAndShowsNothing) {
    struct Case {
        const char* file;
        const char* message;  // nullptr: loads without a box
    } cases[] = {
        {"logo.png", nullptr},
        {"", "A picture could not be shown: no picture file is named for it."},
        {"missing.png", "The picture \"missing.png\" could not be shown: the file is missing or is not a picture."},
        {"notes.png", "The picture \"notes.png\" could not be shown: the file is missing or is not a picture."},
        // A read that fails is told with the system's reason.
        {"folder.png", "The picture \"folder.png\" could not be shown: the file cannot be read: Is a directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testing_support::TestGame t;
        // logo.png gets the leading bytes that notes.png lacks, so it is the only file here that
        // loads.
        t.folder.write("logo.png", std::string("\x89PNG\r\n\x1A\n", 8) + "rest");
        t.folder.write("notes.png", "plain text");
        std::filesystem::create_directory(t.folder.path() / "folder.png");
        ui::Image& image = t.game.main.logo;
        // A prior name, so that a failure is seen to clear it rather than keep it.
        image.picture = "earlier.png";
        if (c.message) t.dialogs.expectMessage(c.message);
        EXPECT_EQ(game::loadPicture(t.game, image, c.file), c.message == nullptr);
        EXPECT_EQ(image.picture.empty(), c.message != nullptr);
        // Zero means each expected message was shown.
        EXPECT_EQ(t.dialogs.remaining(), 0u);
    }
}
