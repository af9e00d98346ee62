#pragma once
// Installed fonts by family through fontconfig, so the game finds its faces
// wherever the system keeps them.

#include <optional>
#include <string>

namespace eng::FontLookup {

// The file of the installed face of `family` (any of its names, case ignored)
// in `style` ("Bold", "Book"; empty: the family's regular face); none when
// that family is not installed. Fontconfig's nearest substitute never counts.
std::optional<std::string> FindFile(const std::string& family, const std::string& style);

} // namespace eng::FontLookup
