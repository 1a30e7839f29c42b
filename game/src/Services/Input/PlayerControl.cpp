/*
 * Holds the game's input bindings as text and turns them into typed pointers to the map and its
 * actions. Construction runs one way: the base parses the text into an asset, the "Player" map is
 * looked up in it, the actions are looked up in the map, and the callback table pairs each action
 * with its interface method. Names link the text to the code, so renaming an action means changing
 * its entry, its bindings and its lookup together. Order counts too: InputService erases Look's
 * binding 0, so the mouse delta must stay the first Look binding. CursorLock is declared without
 * any binding.
 */
#include "Services/Input/PlayerControl.h"

namespace game {
namespace {

// The action map, in the interchange format (version 1) that the input module reads.
constexpr std::string_view kJson = R"json({
    "name": "PlayerControl",
    "maps": [
        {
            "name": "Player",
            "id": "4ac9a40a-48d1-4f75-ae2e-c5a25c633213",
            "actions": [
                {
                    "name": "Move",
                    "type": "Value",
                    "id": "53ea18d4-a498-42ac-8551-2e1d1fdff000",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "Look",
                    "type": "Value",
                    "id": "49cbb09f-a586-455c-adbf-91cbb3b5457f",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": true
                },
                {
                    "name": "Jump",
                    "type": "Button",
                    "id": "f688d3f0-2b6a-46d7-93a7-ef13bc8ea34c",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "CursorLock",
                    "type": "Button",
                    "id": "e044a912-ed7c-4940-831a-806979f838b9",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                },
                {
                    "name": "SwapLobbyPanel",
                    "type": "Button",
                    "id": "5b4b73eb-1474-4161-9b70-45a48d00d3af",
                    "expectedControlType": "Button",
                    "processors": "",
                    "interactions": "",
                    "initialStateCheck": false
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "79370310-18b7-4d48-9176-5f513a592d78",
                    "path": "<Gamepad>/leftStick",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "WASD",
                    "id": "d10c1d1f-ae17-4dd1-83f5-7a735cbf36bb",
                    "path": "2DVector",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "up",
                    "id": "88a85e5f-2720-4574-8e95-4089f5f216a0",
                    "path": "<Keyboard>/w",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "d0f9beeb-50b5-412d-ac18-48b85673488f",
                    "path": "<Keyboard>/s",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "1c00b57a-9ae1-4ecd-bc29-f47d1be5a12d",
                    "path": "<Keyboard>/a",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "fc000a21-eeb7-44df-b23c-9d4c06d6db7c",
                    "path": "<Keyboard>/d",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "Arrows",
                    "id": "e4264e04-fedf-45d4-89ea-652834149a53",
                    "path": "2DVector",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "up",
                    "id": "40183c49-2003-4b8b-a620-776357cdb9f3",
                    "path": "<Keyboard>/upArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "295416ec-7ada-4d4b-b4d3-f255c5779ddf",
                    "path": "<Keyboard>/downArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "849ccafc-9a15-40b9-a304-555eb3d09801",
                    "path": "<Keyboard>/leftArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "aebe01c7-95eb-4a94-bf51-8ed779387d7d",
                    "path": "<Keyboard>/rightArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "",
                    "id": "8a059bd9-07b8-4911-91b2-bc3c4ba8759d",
                    "path": "<Mouse>/delta",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Look",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "79729a88-f766-4c3f-b503-7506785998b5",
                    "path": "<Gamepad>/rightStick",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Look",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "451449b9-104e-4ed6-9767-26ca373efe0d",
                    "path": "<Keyboard>/space",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Jump",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "b95a43d7-5060-4a7e-90dd-f773a4f019fd",
                    "path": "<Gamepad>/buttonNorth",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Jump",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "dd61173a-3034-4a6d-89b6-358cc88da167",
                    "path": "<Keyboard>/escape",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "SwapLobbyPanel",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "bea48efc-f7c9-4362-9914-4e65cd38296b",
                    "path": "<Keyboard>/tab",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "SwapLobbyPanel",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "",
                    "id": "5c1f7e2a-8d43-4b6e-9a0f-3e2d71c4b8a9",
                    "path": "<Gamepad>/start",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "SwapLobbyPanel",
                    "isComposite": false,
                    "isPartOfComposite": false
                }
            ]
        }
    ],
    "controlSchemes": []
})json";

}  // namespace

// Delegates to the constructor below, so the embedded map passes through the same parsing and
// lookups as any other text. The second argument is only the source name used in messages; the map
// is found by the name "Player" inside the text. Because kJson is a compile-time constant, it is
// ready even if a wrapper is built during static initialization.
PlayerControl::PlayerControl() : PlayerControl(kJson, "PlayerControl") {}

// Each initializer uses the ones before it: the lookups need the parsed asset, the actions need
// _player, and the callback table copies the action pointers. C++ initializes the base first and
// then members in the order the class declares them, whatever the order written here, so the
// declarations must keep this order. Other text must define all the actions looked up here,
// CursorLock included, though an action may have no bindings. If a lookup throws, construction
// stops, the base already built is destroyed and no half-filled wrapper is left. A new action
// needs its own pointer, lookup and table row, plus a method in IPlayerActions.
PlayerControl::PlayerControl(std::string_view json, std::string_view sourceName)
    : InputActionWrapper(json, sourceName),
      _player(&Asset().FindActionMapOrThrow("Player")),
      _playerMove(&_player->FindActionOrThrow("Move")),
      _playerLook(&_player->FindActionOrThrow("Look")),
      _playerJump(&_player->FindActionOrThrow("Jump")),
      _playerCursorLock(&_player->FindActionOrThrow("CursorLock")),
      _playerSwapLobbyPanel(&_player->FindActionOrThrow("SwapLobbyPanel")),
      _playerCallbacks({{_playerMove, &IPlayerActions::OnMove},
                        {_playerLook, &IPlayerActions::OnLook},
                        {_playerJump, &IPlayerActions::OnJump},
                        {_playerCursorLock, &IPlayerActions::OnCursorLock},
                        {_playerSwapLobbyPanel, &IPlayerActions::OnSwapLobbyPanel}}) {}

// Needs no wrapper and copies nothing. The result is the text as written here: changes made to a
// live wrapper, such as InputService erasing a Look binding, do not show up in it. Feeding it to
// the two-argument constructor therefore gives a fresh map with the full set of bindings.
std::string_view PlayerControl::EmbeddedJson() {
    // The view points into a string literal, which lives until the program ends, so callers may
    // keep it for any length of time, even after every wrapper is gone.
    return kJson;
}

}  // namespace game
