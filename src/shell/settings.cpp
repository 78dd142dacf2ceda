#include "shell/settings.h"

#include "state/fields.h"
#include "state/value.h"

namespace shell::settings {

namespace {

using state::inQuotes;

// A label line against the label the game knows there.
bool labelInPlace(const std::vector<std::string>& info, int item) {
    const char* label = labelAt(item);
    return !label || info[item] == label;
}

// The first of the first `end` lines whose label is not the one the game
// expects there: where a line was added or removed.
std::optional<int> firstLabelOutOfPlace(const std::vector<std::string>& info, std::size_t end) {
    for (int item = 0; item < static_cast<int>(end); ++item)
        if (!labelInPlace(info, item)) return item;
    return std::nullopt;
}

std::string labelOutOfPlace(const std::vector<std::string>& info, int item) {
    return "The first line out of place is line " + state::text(item + 1) + ", which holds " + inQuotes(info[item]) +
           " where the label " + inQuotes(labelAt(item)) + " belongs.";
}

}  // namespace

std::optional<std::string> countMisfit(const std::vector<std::string>& info) {
    const std::size_t held = linesHeld(info);
    if (held == kInfoLines) return std::nullopt;
    std::string told = state::linesOff(held, kInfoLines, "reads", "item");
    if (const auto item = firstLabelOutOfPlace(info, held)) told += " " + labelOutOfPlace(info, *item);
    return told;
}

std::optional<std::string> misfit(std::vector<std::string>& info) {
    if (auto told = countMisfit(info)) return told;
    for (const auto& [item, kind] : kKinds) {
        state::Field f{info[item], info[item]};
        if (state::take(f, kind)) {
            info[item] = std::move(f.text);
            continue;
        }
        // A value is named after its label only where that label stands.
        const int labelLine = item - 1;
        const std::string where = state::onLine(static_cast<std::size_t>(item) + 1);
        if (labelInPlace(info, labelLine))
            return state::holds(f, kind, where + ", after the label " + inQuotes(info[labelLine]), false);
        return state::holds(f, kind, where, false) + " " +
               labelOutOfPlace(info, firstLabelOutOfPlace(info, item).value_or(labelLine));
    }
    return std::nullopt;
}

}  // namespace shell::settings
