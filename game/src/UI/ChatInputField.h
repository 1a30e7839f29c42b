#pragma once
// ChatInputField: the player's message box. Enter (or the chat button) opens it and lets the player
// type (the hero stops listening to the keys meanwhile); Enter again sends what was typed into the
// chat under the saved nickname ("Игрок123" until one is saved) and closes it. An empty box sends
// nothing. On the phone the box starts hidden. What the player typed is cleaned first (see
// PlayerText): cut at a sane length, invalid UTF-8 replaced, line breaks made spaces.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class InputField;
}

namespace game {

class IInputService;
class IPhrasesService;
class Panel;

class ChatInputField : public engine::Behaviour {
public:
    static constexpr const char* DefaultPlayerNickname = "Игрок123";

    bool IsOpen() const;

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show();
    void Hide();

    engine::Ref<engine::InputField> _inputField;
    engine::Ref<Panel> _hoverPanel;
    engine::Ref<engine::Button> _chatButton;
    engine::Ref<engine::Button> _subscribedButton;
    IPhrasesService* _phraseService = nullptr;  // services live for the whole run
    IInputService* _inputSystem = nullptr;
};

}  // namespace game
