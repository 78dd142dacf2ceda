#include <gtest/gtest.h>

#include <string>

#include "state/letters.h"

// The fold at each edge of the two ASCII alphabets and just outside them: the
// neighbours are punctuation, and a byte above 127 is nobody's letter.
TEST(Letters, FoldOnlyTheAsciiAlphabetsUpToTheirEdges) {
    struct Case {
        char in;
        bool letter;
        char lowered;
    } cases[] = {
        {'@', false, '@'}, {'A', true, 'a'}, {'M', true, 'm'}, {'Z', true, 'z'},  {'[', false, '['},
        {'`', false, '`'}, {'a', true, 'a'}, {'z', true, 'z'}, {'{', false, '{'}, {'\xC9', false, '\xC9'},
    };
    for (const auto& c : cases) {
        const std::string shown =
            "'" + std::string(1, c.in) + "' (" + std::to_string(static_cast<unsigned char>(c.in)) + ")";
        EXPECT_EQ(state::isLetter(c.in), c.letter) << shown;
        EXPECT_EQ(state::lowered(c.in), c.lowered) << shown;
        // Case is one bit: a letter matches the character 32 away, its other
        // case; a neighbour does not match the punctuation 32 away from it.
        const char flipped = static_cast<char>(c.in ^ 0x20);
        EXPECT_EQ(state::sameLetters(std::string(1, c.in), std::string(1, flipped)), c.letter) << shown;
    }
    EXPECT_TRUE(state::sameLetters("WWFINFO.TXT", "wwfinfo.txt"));
    EXPECT_FALSE(state::sameLetters("info", "info "));
}
