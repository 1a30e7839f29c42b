#pragma once
// NewGuidText: a fresh random identity text in the usual GUID form ("8-4-4-4-12" lower-case hex,
// version 4), for once-only course pieces. Authoring only: it draws from its own generator, so it
// never moves the game's seeded random stream.

#include <string>

namespace game {

std::string NewGuidText();

}  // namespace game
