#pragma once
// InputActionAsset: action maps read from the JSON interchange format, version 1:
//
//   {"name": "...", "maps": [{"name", "id", "actions": [{"name", "type": "Value|Button|PassThrough",
//     "id", "expectedControlType", "processors", "interactions", "initialStateCheck"}],
//     "bindings": [{"name", "id", "path", "interactions", "processors", "groups", "action",
//     "isComposite", "isPartOfComposite"}]}], "controlSchemes": [{"name", "bindingGroup",
//     "devices": [{"devicePath", "isOptional", "isOR"}]}]}
//
// Loading refuses text that is not JSON (with the line and column), fields of the wrong type, unknown
// action types, duplicate map or action names and composite parts without a composite (with the field's
// path, e.g. "maps[0].actions[2].type"); it logs one error line and returns null. Content it cannot
// use but that does not make the map wrong is reported once at load and ignored: a binding path that
// names no known control, a binding for an action the map lacks, processors and interactions (not
// supported: the game's map has none).
//
// Ownership: the asset owns its maps, which own their actions; all are non-movable, so pointers to
// them stay valid as long as the asset. Main thread only.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"
#include "engine/input/InputDeviceKind.h"

namespace engine {

class InputActionAsset {
public:
    // `sourceName` names the text in messages (a file path, or the name of embedded text). Null and
    // one logged error line (also stored in `error` when given) for a malformed map.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json, std::string_view sourceName,
                                                      std::string* error = nullptr);
    // For maps carried in the code: malformed text throws std::runtime_error with the same message.
    static std::unique_ptr<InputActionAsset> FromJsonOrThrow(std::string_view json,
                                                             std::string_view sourceName);
    static std::unique_ptr<InputActionAsset> LoadFile(const std::string& path, std::string* error = nullptr);

    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& SourceName() const { return _sourceName; }
    const std::vector<std::unique_ptr<InputActionMap>>& ActionMaps() const { return _maps; }
    const std::vector<InputControlScheme>& ControlSchemes() const { return _controlSchemes; }

    InputActionMap* FindActionMap(std::string_view nameOrId) const;
    InputActionMap& FindActionMapOrThrow(std::string_view nameOrId) const;
    // "Map/Action", or "Action" for the first map that has it; null when missing.
    InputAction* FindAction(std::string_view name) const;
    InputAction& FindActionOrThrow(std::string_view name) const;
    const InputControlScheme* FindControlScheme(std::string_view name) const;
    // The index, within its action's Bindings(), of the first binding in the asset that matches
    // `mask` (see InputBinding::Matches), with its action in `action`; -1 when none does.
    int FindBinding(const InputBinding& mask, InputAction** action) const;

    void Enable();
    void Disable();
    bool Enabled() const;

    // While set, only bindings that match the mask are used (a composite while any part matches).
    const std::optional<InputBinding>& BindingMask() const { return _bindingMask; }
    void SetBindingMask(std::optional<InputBinding> mask);
    // While set, only bindings to these kinds of device are used.
    const std::optional<std::vector<InputDeviceKind>>& Devices() const { return _devices; }
    void SetDevices(std::optional<std::vector<InputDeviceKind>> devices);

private:
    friend class InputAction;
    friend struct detail::ActionDriver;
    InputActionAsset() = default;

    void ResolveAll();
    // Logs `message` unless the same key was reported before by this asset.
    void ReportOnce(const std::string& key, const std::string& message);

    std::string _name;
    std::string _sourceName;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<InputControlScheme> _controlSchemes;
    std::optional<InputBinding> _bindingMask;
    std::optional<std::vector<InputDeviceKind>> _devices;
    std::set<std::string> _reported;
};

}  // namespace engine
