#pragma once
// NewGuidText: a fresh random identity text in the usual GUID form ("8-4-4-4-12" lower-case hex,
// version 4), for once-only course pieces. Authoring only: it draws from its own generator, so it
// never moves the game's seeded random stream.

#include <cstdint>
#include <string>

namespace game {

std::string NewGuidText();

// The same form made from 128 given bits (the version and variant bits are set over them), for
// identities derived from a name rather than drawn.
std::string GuidTextFromBits(std::uint64_t high, std::uint64_t low);

}  // namespace game
