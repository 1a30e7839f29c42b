#pragma once
// Colours written as hexadecimal text, as designers write them in content ("#RRGGBB" fields, voxel
// palettes, <color=#RRGGBB> rich-text tags): one reader for all of them.

#include <string_view>

#include "engine/core/Color.h"

namespace engine {

// "RRGGBB" or "RRGGBBAA" (no '#'; digits in either case; alpha 1 when left out), each channel
// byte / 255, kept as written. Any other length or a non-hex character leaves `out` as it was and
// returns false.
bool TryParseHexColor(std::string_view digits, Color& out);

}  // namespace engine
