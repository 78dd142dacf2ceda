#pragma once
// The README as the tests that hold the game to it read it.
#include <regex>
#include <string>

#include "support/file_text.h"
#include "support/harness.h"

namespace testing_support {

// The README with every run of blanks and line ends as one blank, so that a
// sentence is found however its lines are wrapped. Read once a run.
inline const std::string& readmeText() {
    static const std::string text = std::regex_replace(fileText(sourceDir() / "README.md"), std::regex(R"(\s+)"), " ");
    return text;
}

}  // namespace testing_support
