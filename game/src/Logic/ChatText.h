#pragma once
// ChatText: the level's chat log. Every line said while the scene lives is appended, the speaker's
// nickname in its colour: _template (default "<color=#{0}>[{1}]:</color> {2} ") filled with the colour
// as RRGGBB, the nickname and the phrase, then a line break. Nicknames and phrases are escaped, so
// text in them never changes the log's colours or layout. The log starts empty with each scene.

#include <string>
#include <vector>

#include "NPC/PhraseInformation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class IPhrasesService;

class ChatText : public engine::Behaviour {
public:
    void OnPhraseSaid(PhraseInformation phrase);

    // The whole log as shown.
    const std::string& Text() const { return _builder; }
    // The last `count` lines, oldest first, without their line breaks.
    std::vector<std::string> LastLines(std::size_t count) const;

    static std::string RgbToHex(engine::Color color);
    static std::string FloatNormalizedToHex(float value);
    static std::string DecToHex(int value);

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> _text;
    std::string _template = "<color=#{0}>[{1}]:</color> {2} ";
    IPhrasesService* _phrasesService = nullptr;  // lives for the whole run
    std::string _builder;
};

}  // namespace game
