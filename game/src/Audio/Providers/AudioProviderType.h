#pragma once
// AudioProviderType: the two families of sound players a SourceAudio can be set to in the editor.

namespace game {

enum class AudioProviderType { Engine = 0, JS = 1 };

}  // namespace game
