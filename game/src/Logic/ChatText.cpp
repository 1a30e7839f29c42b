/*
 * Turns each phrase event into one formatted line, appends it to a growing string and pushes the
 * whole string to the text element. The same string serves as the log's only storage, so LastLines
 * recovers single lines by searching backwards for the breaks OnPhraseSaid put there.
 */
#include "Logic/ChatText.h"

#include <cmath>
#include <cstdio>

#include "Data/CompositeFormat.h"
#include "Data/PlayerText.h"
#include "Infrastructure/Services/AllServices.h"
#include "NPC/IPhrasesService.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace game {

void ChatText::Reflect(engine::Fields& fields) {
    fields.Field("_text", _text);
    fields.Field("_template", _template);
}

void ChatText::Awake() {
    _builder.reserve(200);
    _phrasesService = AllServices::Container().Single<IPhrasesService>();
    if (_phrasesService != nullptr) {
        _phrasesService->PhraseSaid().Add(this, &ChatText::OnPhraseSaid);
    }
}

void ChatText::OnDestroy() {
    // The service is looked up again and compared, so the pointer kept since Awake is used only
    // while the container still holds that same service.
    if (_phrasesService != nullptr && AllServices::Container().Single<IPhrasesService>() == _phrasesService) {
        _phrasesService->PhraseSaid().Remove(this, &ChatText::OnPhraseSaid);
    }
}

void ChatText::OnPhraseSaid(PhraseInformation phrase) {
    // The length limit is applied before escaping, so it does not count the characters that
    // escaping adds.
    const std::string nickname = PlayerText::EscapeRichText(PlayerText::Sanitize(phrase.Nickname, PlayerText::MaxNicknameLength));
    const std::string text = PlayerText::EscapeRichText(PlayerText::Sanitize(phrase.Text, PlayerText::MaxMessageLength));
    _builder += CompositeFormat(_template, {RgbToHex(phrase.NicknameColor), nickname, text});
    _builder += '\n';
    if (engine::Text* shown = _text.Get()) {
        shown->SetText(_builder);
    }
}

std::vector<std::string> ChatText::LastLines(std::size_t count) const {
    // For "a\nb\n" and a count of 1, end is 4, lineEnd 3 and the previous break 1, so the line is
    // "b".
    std::vector<std::string> lines;
    std::size_t end = _builder.size();
    while (lines.size() < count && end > 0) {
        // Each line ends with its own break: skip it, then find the previous one.
        const std::size_t lineEnd = _builder[end - 1] == '\n' ? end - 1 : end;
        // A lineEnd of 0 is an empty first line; subtracting 1 would wrap round and make rfind
        // search the whole log.
        const std::size_t previous = lineEnd == 0 ? std::string::npos : _builder.rfind('\n', lineEnd - 1);
        const std::size_t start = previous == std::string::npos ? 0 : previous + 1;
        lines.insert(lines.begin(), _builder.substr(start, lineEnd - start));
        end = start;
    }
    return lines;
}

std::string ChatText::RgbToHex(engine::Color color) {
    return FloatNormalizedToHex(color.r) + FloatNormalizedToHex(color.g) + FloatNormalizedToHex(color.b);
}

std::string ChatText::FloatNormalizedToHex(float value) {
    // Halves go to the even neighbour: 0.5 × 255 = 127.5 → 128 → "80".
    return DecToHex(static_cast<int>(std::nearbyint(static_cast<double>(value) * 255.0)));
}

std::string ChatText::DecToHex(int value) {
    char text[16];
    // At least two digits, so 10 gives "0A" and the colour keeps its six characters.
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(value < 0 ? 0 : value));
    return text;
}

PEAKRUN_REGISTER_COMPONENT(ChatText);

}  // namespace game
