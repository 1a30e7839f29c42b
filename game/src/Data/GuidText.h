#pragma once
// Identity texts in the usual GUID form ("8-4-4-4-12" lower-case hex, version 4), for once-only
// course pieces.
//   NewGuidText   a fresh random one. Authoring only: it draws from its own generator, so it never
//                 moves the game's seeded random stream.
//   GuidText      the one made of two given 64-bit halves (the version and variant bits set over
//                 them), for ids that must come out the same on every run, such as generated levels'.

#include <cstdint>
#include <string>

namespace game {

std::string NewGuidText();
std::string GuidText(std::uint64_t high, std::uint64_t low);

}  // namespace game
