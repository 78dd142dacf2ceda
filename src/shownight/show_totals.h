#pragma once
// Show-night stores are text: each change reads the store, adds and writes
// the sum back as decimal text.
#include <string>

#include "state/value.h"

namespace shownight {

inline void addto(std::string& store, double amount) { store = state::text(state::val(store) + amount); }

}  // namespace shownight
