#pragma once
// InputField: a one-line text box (chat, nickname).
//
// A click (or Submit while selected) focuses it: typed text (TextInput, UTF-8: Cyrillic and
// Turkish included) is inserted at the caret; Backspace and Delete remove one character; the left
// and right arrows, Home and End move the caret; Enter submits (OnSubmit with the text, then
// OnEndEdit) and lets go; Escape, or the selection moving elsewhere, lets go (OnEndEdit only).
// Text that is not valid UTF-8 is cleaned (U+FFFD) and logged once. "characterLimit" (code points;
// 0 is no limit) cuts what does not fit. OnValueChanged is raised on every change of the text.
// Fields: "text", "characterLimit", "textComponent" (the Text that shows it, rich text off),
// "placeholder" (an object shown while the text is empty), plus Selectable's.
// The caret is drawn by the UI batcher while focused (CaretRect).

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    const std::string& GetText() const { return _text; }
    // Replaces the text (cleaned and cut to the limit), caret at the end; raises OnValueChanged when
    // it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    int CaretPosition() const { return _caret; }
    void SetTextComponent(Text* text);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
    Event<const std::string&>& OnEndEdit() { return _onEndEdit; }
    Event<const std::string&>& OnSubmitText() { return _onSubmit; }

    // Editing, called by the event system while focused.
    void InsertText(std::string_view utf8);
    void Backspace();
    void DeleteForward();
    void MoveCaret(int codePoints);
    void MoveCaretToStart() { _caret = 0; }
    void MoveCaretToEnd();
    void Submit();

    // The caret's rectangle on screen, when focused and laid out.
    bool CaretRect(Rect& screen);

    void OnPointerClick(const PointerEventData& data) override;
    void OnSubmit() override;
    void OnDeselect() override;
    void OnMove(MoveDirection direction) override;

    void Reflect(Fields& fields) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Apply(std::u32string text, bool notify);
    void Refresh();

    std::string _text;
    int _characterLimit = 0;
    Ref<Text> _textComponent;
    Ref<GameObject> _placeholder;
    int _caret = 0;
    bool _focused = false;
    bool _reportedBadText = false;
    Event<const std::string&> _onValueChanged;
    Event<const std::string&> _onEndEdit;
    Event<const std::string&> _onSubmit;
};

}  // namespace engine
