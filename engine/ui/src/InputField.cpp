/*
 * Edits one string of text through a caret, with focus deciding whether typing has any effect. The
 * text is stored as UTF-8, while the caret and the character limit count code points, so each edit
 * decodes, changes the decoded copy and hands it to Apply. Apply enforces the limit, stores the
 * result, refreshes the label and placeholder and raises the change event. Activating starts text
 * input; submitting, deselecting or disabling stops it and raises the end-edit event.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/TextInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(InputField);

namespace {
constexpr float kCaretWidth = 3.0f;
}

void InputField::Reflect(Fields& fields) {
    Selectable::Reflect(fields);
    fields.Field("text", _text);
    fields.Field("characterLimit", _characterLimit);
    fields.Field("textComponent", _textComponent);
    fields.Field("placeholder", _placeholder);
}

void InputField::Start() {
    // Sends the text set through reflection through the limit and onto the label, without raising
    // a change event.
    SetTextWithoutNotify(_text);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    Refresh();
}

void InputField::SetText(std::string text) {
    bool valid = true;
    std::u32string decoded = utf8::Decode(text, &valid);
    if (!valid && !_reportedBadText) {
        Debug::LogError("InputField on \"" + GetGameObject().Name() +
                        "\": the text is not valid UTF-8; bad bytes replaced");
        _reportedBadText = true;
    }
    // Listeners run inside Apply, before the caret moves to the end.
    Apply(std::move(decoded), true);
    MoveCaretToEnd();
}

void InputField::SetTextWithoutNotify(std::string text) {
    Apply(utf8::Decode(text), false);
    MoveCaretToEnd();
}

// A limit of zero or less means no limit. The caret is clamped because the new text may be
// shorter, and the label is refreshed before listeners run, so they see the field already up to
// date. Storing equal text raises no event.
void InputField::Apply(std::u32string text, bool notify) {
    if (_characterLimit > 0 && text.size() > static_cast<std::size_t>(_characterLimit)) {
        text.resize(static_cast<std::size_t>(_characterLimit));
    }
    std::string encoded = utf8::Encode(text);
    const bool changed = encoded != _text;
    _text = std::move(encoded);
    _caret = std::clamp(_caret, 0, static_cast<int>(text.size()));
    Refresh();
    if (changed && notify && _onValueChanged.HasSubscribers()) {
        _onValueChanged.Invoke(_text);
    }
}

void InputField::Refresh() {
    if (Text* shown = _textComponent.Get()) {
        // Typed markup must show as the characters the user entered.
        shown->SetRichText(false);
        shown->SetText(_text);
    }
    if (GameObject* placeholder = _placeholder.Get()) {
        placeholder->SetActive(_text.empty());
    }
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable()) {
        return;
    }
    // Set before Select, so if selecting leads back here the guard above returns at once.
    _focused = true;
    TextInput::Start();
    MoveCaretToEnd();
    if (!IsSelected()) {
        Select();
    }
}

void InputField::DeactivateInputField() {
    if (!_focused) {
        return;
    }
    // Cleared before the event, so a listener that deactivates the field again does not raise a
    // second end-edit.
    _focused = false;
    TextInput::Stop();
    if (_onEndEdit.HasSubscribers()) {
        _onEndEdit.Invoke(_text);
    }
}

void InputField::InsertText(std::string_view utf8Text) {
    if (!_focused || utf8Text.empty()) {
        return;
    }
    bool valid = true;
    std::u32string typed = utf8::Decode(utf8Text, &valid);
    if (!valid && !_reportedBadText) {
        Debug::LogError("InputField on \"" + GetGameObject().Name() + "\": typed text is not valid UTF-8; bad bytes replaced");
        _reportedBadText = true;
    }
    // Drops control characters, including line breaks, tabs and delete.
    std::erase_if(typed, [](char32_t c) { return c < 0x20 || c == 0x7F; });
    std::u32string current = utf8::Decode(_text);
    if (_characterLimit > 0) {
        const std::size_t room =
            current.size() >= static_cast<std::size_t>(_characterLimit) ? 0 : _characterLimit - current.size();
        // Cuts the typed part and not the whole text: with a limit of 10 and 8 characters present,
        // typing 5 in the middle inserts the first 2. Leaving it to Apply would cut characters off
        // the end of the existing text.
        typed.resize(std::min(typed.size(), room));
    }
    if (typed.empty()) {
        return;
    }
    const auto at = static_cast<std::size_t>(std::clamp(_caret, 0, static_cast<int>(current.size())));
    current.insert(at, typed);
    // Moved before Apply, which clamps the caret against the new length and may call listeners.
    _caret = static_cast<int>(at + typed.size());
    Apply(std::move(current), true);
}

void InputField::Backspace() {
    std::u32string current = utf8::Decode(_text);
    if (!_focused || _caret <= 0 || current.empty()) {
        return;
    }
    // Removes one code point, never a single byte of one; a letter followed by a separate
    // combining mark takes two presses.
    current.erase(static_cast<std::size_t>(_caret - 1), 1);
    --_caret;
    Apply(std::move(current), true);
}

void InputField::DeleteForward() {
    std::u32string current = utf8::Decode(_text);
    if (!_focused || _caret >= static_cast<int>(current.size())) {
        return;
    }
    // The caret keeps its index, since the text after it closes up.
    current.erase(static_cast<std::size_t>(_caret), 1);
    Apply(std::move(current), true);
}

void InputField::MoveCaret(int codePoints) {
    _caret = std::clamp(_caret + codePoints, 0, static_cast<int>(utf8::Length(_text)));
}

void InputField::MoveCaretToEnd() {
    _caret = static_cast<int>(utf8::Length(_text));
}

void InputField::Submit() {
    if (!_focused) {
        return;
    }
    // Runs while the field still has focus, so submit listeners are called before end-edit
    // listeners.
    if (_onSubmit.HasSubscribers()) {
        _onSubmit.Invoke(_text);
    }
    DeactivateInputField();
}

// Returns false and leaves the output untouched when there is no caret to draw: no focus, no
// enabled label, no rectangle or an empty layout.
bool InputField::CaretRect(Rect& screen) {
    Text* shown = _textComponent.Get();
    if (!_focused || shown == nullptr || !shown->IsActiveAndEnabled()) {
        return false;
    }
    const RectTransform* rect = shown->GetComponent<RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    const UiPlacement placement = rect->Placement();
    const TextLayoutResult& layout = shown->LayoutFor(placement.LocalRect.width, placement.LocalRect.height);
    if (layout.Carets.empty()) {
        return false;
    }
    const Vector2 caret = layout.Carets[static_cast<std::size_t>(std::clamp(_caret, 0, static_cast<int>(layout.Carets.size()) - 1))];
    // Caret positions are offsets from the label's top-left corner, with y up, so they are added
    // to the left edge and YMax.
    const Vector2 top = placement.ToScreen({placement.LocalRect.x + caret.x, placement.LocalRect.YMax() + caret.y});
    const Vector2 bottom = placement.ToScreen(
        {placement.LocalRect.x + caret.x, placement.LocalRect.YMax() + caret.y - layout.LineHeight});
    // Width and height follow the placement's scale: at scale 2 a line height of 20 gives a caret
    // 6 wide and 40 tall.
    screen = {top.x, std::min(top.y, bottom.y), kCaretWidth * std::abs(placement.Scale.x), std::abs(top.y - bottom.y)};
    return true;
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

// The same action first starts editing and, once focused, submits.
void InputField::OnSubmit() {
    if (_focused) {
        Submit();
    } else {
        ActivateInputField();
    }
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnMove(MoveDirection direction) {
    if (_focused) {
        return;  // the arrows move the caret while typing (the event system handles them)
    }
    Selectable::OnMove(direction);
}

}  // namespace engine
