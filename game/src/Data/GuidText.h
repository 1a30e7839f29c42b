#pragma once
// GuidText: a new random GUID in its standard 36-character hyphenated form (version 4), for the
// identities that authoring and the audio layer give out. Its own generator: handing out an identity
// must not move the game's seeded random stream.

#include <string>

namespace game {

std::string NewGuidText();

}  // namespace game
