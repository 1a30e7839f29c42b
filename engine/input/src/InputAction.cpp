/*
 * Turns the bindings of an action into control sources and turns their readings into started,
 * performed and canceled callbacks. Resolve builds the source list from the map's bindings, the
 * asset's mask and its device list; Evaluate then takes the strongest reading and moves the phase
 * on according to the action type. Enable and Disable register and unregister the action around
 * that. Callbacks may disable or even destroy the action, so code that runs after Raise must heed
 * its result before touching members.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cmath>

#include "BindingPath.h"
#include "ControlTable.h"
#include "InputState.h"
#include "engine/core/Debug.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"

namespace engine {

// One binding ready to be read: either a single Control, or a composite whose Parts feed its
// directions. The device pointers are borrowed from the input state and must stay valid while the
// entry is listed.
struct InputAction::Resolved {
    struct Source {
        const InputDevice* Device = nullptr;
        int Control = -1;
    };
    struct Part {
        int Which = 0;  // 2D: 0 up, 1 down, 2 left, 3 right; 1D: 0 negative, 1 positive
        Source Control;
    };

    bool IsComposite = false;
    Source Control;
    detail::CompositePath Composite;
    std::vector<Part> Parts;
};

namespace {

// Magnitude is what bindings compete on in Evaluate; the default of 0 loses to anything actuated.
struct Reading {
    Vector2 Value;
    bool IsVector = false;
    float Magnitude = 0;
};

// The position in these lists is the Part::Which that ReadComposite indexes with, so their order
// must match its arithmetic.
int PartIndex(detail::CompositeType type, std::string_view name) {
    using detail::EqualsIgnoreCase;
    constexpr std::string_view k2D[] = {"up", "down", "left", "right"};
    constexpr std::string_view k1D[] = {"negative", "positive"};
    const auto names = type == detail::CompositeType::Vector2D ? std::span<const std::string_view>(k2D)
                                                               : std::span<const std::string_view>(k1D);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (EqualsIgnoreCase(names[i], name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Opposite parts cancel out. With up and right held, the vector is (1, 1): mode 0 scales it to
// about (0.71, 0.71) with magnitude 1, while mode 1 leaves it at magnitude 1.41.
Reading ReadComposite(const InputAction::Resolved& resolved) {
    float parts[4] = {0, 0, 0, 0};
    for (const auto& part : resolved.Parts) {
        float value = part.Control.Device->ReadValue(part.Control.Control);
        // Digital modes count a part as fully on or off at the press point; mode 2 and 1D axes
        // keep the analog value.
        if (resolved.Composite.Type == detail::CompositeType::Vector2D && resolved.Composite.Mode != 2) {
            value = value >= InputDevice::PressPoint ? 1.0f : 0.0f;
        }
        // Two controls bound to the same part do not add up; the stronger one counts.
        parts[part.Which] = std::max(parts[part.Which], value);
    }
    Reading reading;
    if (resolved.Composite.Type == detail::CompositeType::Axis1D) {
        reading.Value = {parts[1] - parts[0], 0};
        reading.Magnitude = std::fabs(reading.Value.x);
        return reading;
    }
    reading.Value = {parts[3] - parts[2], parts[0] - parts[1]};
    if (resolved.Composite.Mode == 0) {
        reading.Value = reading.Value.Normalized();
    }
    reading.IsVector = true;
    reading.Magnitude = reading.Value.Magnitude();
    return reading;
}

Reading ReadResolved(const InputAction::Resolved& resolved) {
    if (resolved.IsComposite) {
        return ReadComposite(resolved);
    }
    const InputDevice& device = *resolved.Control.Device;
    Reading reading;
    reading.Value = device.ReadVector2(resolved.Control.Control);
    reading.IsVector = device.IsVectorControl(resolved.Control.Control);
    // A scalar sits in x, and its absolute value lets a negative reading compete too.
    reading.Magnitude = reading.IsVector ? reading.Value.Magnitude() : std::fabs(reading.Value.x);
    return reading;
}

}  // namespace

InputAction::InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type)
    : _map(&map),
      _name(std::move(name)),
      _id(std::move(id)),
      _type(type),
      _alive(std::make_shared<bool>(true)) {}

InputAction::~InputAction() {
    *_alive = false;
    if (_enabled) {
        detail::UnregisterAction(this);
    }
}

std::string InputAction::QualifiedName() const {
    return _map->Name() + "/" + _name;
}

bool InputAction::ChecksInitialState() const {
    return _type == InputActionType::Value || _initialStateCheck;
}

bool InputAction::IsPressed() const {
    return ReadValue<float>() >= InputDevice::PressPoint;
}

void InputAction::Enable() {
    if (_enabled) {
        return;
    }
    _enabled = true;
    // This must follow the change of _enabled, which decides whether the phase becomes Waiting or
    // Disabled.
    ResetState();
    if (!ChecksInitialState()) {
        // A button already held when the action comes on does not count as a press.
        float strongest = 0;
        for (const Resolved& resolved : _resolved) {
            strongest = std::max(strongest, ReadResolved(resolved).Magnitude);
        }
        // A button ignores a control held up to the press point, a pass-through action any
        // actuation at all. Evaluate lifts the suppression once the control is let go.
        _suppressed = _type == InputActionType::Button ? strongest >= InputDevice::PressPoint : strongest > 0;
    }
    detail::RegisterAction(this);
}

void InputAction::Disable() {
    if (!_enabled) {
        return;
    }
    _enabled = false;
    detail::UnregisterAction(this);
    const bool inProgress = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    _value = {};
    _suppressed = false;
    // The copy outlives the action, which the Canceled callback may destroy.
    const std::shared_ptr<bool> alive = _alive;
    if (inProgress) {
        Raise(InputActionPhase::Canceled);
    }
    // A callback may also have enabled the action again, and its new phase must then stand.
    if (*alive && !_enabled) {
        _phase = InputActionPhase::Disabled;
    }
}

// Raises no callback, even when the action was in progress.
void InputAction::ResetState() {
    _phase = _enabled ? InputActionPhase::Waiting : InputActionPhase::Disabled;
    _value = {};
    _valueIsVector = false;
    _suppressed = false;
}

// Returns true only if the action still exists and is enabled after the callbacks, which means the
// caller may go on changing its state.
bool InputAction::Raise(InputActionPhase phase) {
    const std::shared_ptr<bool> alive = _alive;
    _phase = phase;
    CallbackContext context;
    context.Action = this;
    context.Phase = phase;
    context.Time = detail::State().time;
    // A cancel reads zero, whatever the control still holds below the release point.
    context.Value = _enabled && phase != InputActionPhase::Canceled ? _value : Vector2{};
    context.ValueIsVector = _valueIsVector;
    switch (phase) {
        case InputActionPhase::Started:
            _started.Invoke(context);
            break;
        case InputActionPhase::Performed:
            _performed.Invoke(context);
            break;
        case InputActionPhase::Canceled:
            _canceled.Invoke(context);
            break;
        default:
            break;
    }
    // The flag comes first because _enabled may not be read once the action is gone.
    return *alive && _enabled;
}

void InputAction::Evaluate() {
    if (!_enabled) {
        return;
    }
    Reading best;
    for (const Resolved& resolved : _resolved) {
        const Reading reading = ReadResolved(resolved);
        // On equal magnitudes the earlier binding wins, as only a strictly stronger reading
        // replaces it.
        if (reading.Magnitude > best.Magnitude) {
            best = reading;
        }
    }
    if (_suppressed) {
        // The evaluation that sees the release only clears the flag; a new press can start from
        // the next one.
        const bool released =
            _type == InputActionType::Button ? best.Magnitude < ReleasePoint : best.Magnitude == 0;
        if (released) {
            _suppressed = false;
        }
        return;
    }
    // Must be computed before the cases below overwrite _value.
    const bool changed = best.Value != _value;
    const bool inProgress = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    switch (_type) {
        case InputActionType::Value:
            if (best.Magnitude > 0) {
                _value = best.Value;
                _valueIsVector = best.IsVector;
                if (!inProgress) {
                    // If the Started callback disables the action, Performed is not raised;
                    // Disable has already raised Canceled from within that callback.
                    if (!Raise(InputActionPhase::Started) || !Raise(InputActionPhase::Performed)) {
                        return;
                    }
                } else if (changed && !Raise(InputActionPhase::Performed)) {
                    return;
                }
                _phase = InputActionPhase::Performed;
            } else if (inProgress) {
                _value = {};
                // Waiting is set only while enabled, so that it cannot overwrite the Disabled
                // phase set by a callback.
                if (Raise(InputActionPhase::Canceled)) {
                    _phase = InputActionPhase::Waiting;
                }
            }
            break;
        case InputActionType::Button:
            // The value follows the control on each evaluation, but callbacks come only when a
            // press starts or ends.
            _value = best.Value;
            _valueIsVector = best.IsVector;
            if (!inProgress && best.Magnitude >= InputDevice::PressPoint) {
                if (Raise(InputActionPhase::Started) && Raise(InputActionPhase::Performed)) {
                    _phase = InputActionPhase::Performed;
                }
            } else if (inProgress && best.Magnitude < ReleasePoint) {
                if (Raise(InputActionPhase::Canceled)) {
                    _phase = InputActionPhase::Waiting;
                }
            }
            break;
        case InputActionType::PassThrough:
            // Each change is reported as Performed, a return to zero included, with no Started or
            // Canceled. The phase kept afterwards tells Disable whether there is something to
            // cancel.
            if (changed) {
                _value = best.Value;
                _valueIsVector = best.IsVector;
                if (Raise(InputActionPhase::Performed)) {
                    _phase = best.Magnitude > 0 ? InputActionPhase::Performed : InputActionPhase::Waiting;
                }
            }
            break;
    }
}

void InputAction::Resolve() {
    _resolved.clear();
    InputActionAsset& asset = _map->Asset();
    const std::vector<InputBinding>& bindings = _map->Bindings();
    const std::string qualified = QualifiedName();

    // No mask or no device list means no restriction, whereas an empty device list admits nothing.
    auto usable = [&](const InputBinding& binding, InputDeviceKind device) {
        if (asset.BindingMask() && !binding.Matches(*asset.BindingMask())) {
            return false;
        }
        const auto& devices = asset.Devices();
        return !devices || std::find(devices->begin(), devices->end(), device) != devices->end();
    };
    auto control = [&](const InputBinding& binding) -> std::optional<detail::ControlPath> {
        std::optional<detail::ControlPath> path = detail::ParseControlPath(binding.Path);
        // An empty path counts as deliberately unbound and is skipped without a message.
        if (!path && !binding.Path.empty()) {
            asset.ReportOnce(qualified + "|" + binding.Path, asset.SourceName() + ": binding '" +
                                                                 binding.Path + "' of action '" + qualified +
                                                                 "' names no known control; ignored");
        }
        return path;
    };
    detail::InputState& state = detail::State();

    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const InputBinding& binding = bindings[i];
        if (binding.IsPartOfComposite || !_map->BelongsTo(i, *this)) {
            continue;  // parts are read with their composite below
        }
        if (!binding.IsComposite) {
            const std::optional<detail::ControlPath> path = control(binding);
            if (path && usable(binding, path->Device)) {
                Resolved resolved;
                resolved.Control = {&state.Device(path->Device), path->Control};
                _resolved.push_back(std::move(resolved));
            }
            continue;
        }
        const std::optional<detail::CompositePath> composite = detail::ParseCompositePath(binding.Path);
        if (!composite) {
            asset.ReportOnce(qualified + "|" + binding.Path,
                             asset.SourceName() + ": composite '" + binding.Path + "' of action '" +
                                 qualified + "' is not a 2DVector, Dpad or 1DAxis composite; ignored");
        }
        Resolved resolved;
        resolved.IsComposite = true;
        if (composite) {
            resolved.Composite = *composite;
        }
        // Parts are the unbroken run behind their composite. Mask and devices are tested on each
        // part, not on the composite binding itself.
        for (std::size_t j = i + 1; j < bindings.size() && bindings[j].IsPartOfComposite; ++j) {
            const InputBinding& part = bindings[j];
            if (!composite) {
                continue;
            }
            const int which = PartIndex(composite->Type, part.Name);
            if (which < 0) {
                asset.ReportOnce(qualified + "|part|" + part.Name,
                                 asset.SourceName() + ": composite '" + binding.Path + "' of action '" +
                                     qualified + "' has no part '" + part.Name + "'; ignored");
                continue;
            }
            const std::optional<detail::ControlPath> path = control(part);
            if (path && usable(part, path->Device)) {
                resolved.Parts.push_back({which, {&state.Device(path->Device), path->Control}});
            }
        }
        if (composite && !resolved.Parts.empty()) {
            _resolved.push_back(std::move(resolved));
        }
    }
}

std::vector<InputBinding> InputAction::Bindings() const {
    std::vector<InputBinding> own;
    const auto& bindings = _map->Bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (_map->BelongsTo(i, *this)) {
            own.push_back(bindings[i]);
        }
    }
    return own;
}

// The index counts this action's bindings only, in the order Bindings() returns them.
bool InputAction::EraseBinding(std::size_t index) {
    const auto& bindings = _map->Bindings();
    std::size_t seen = 0;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (!_map->BelongsTo(i, *this)) {
            continue;
        }
        // Counting every own binding passed leaves the total in seen for the error message.
        if (seen++ != index) {
            continue;
        }
        std::size_t count = 1;
        // A composite goes together with its parts, or they would be left behind without it: one
        // with four parts erases 5 entries.
        if (bindings[i].IsComposite) {
            while (i + count < bindings.size() && bindings[i + count].IsPartOfComposite) {
                ++count;
            }
        }
        _map->EraseBindings(i, count);
        return true;
    }
    Debug::LogError(_map->Asset().SourceName() + ": action '" + QualifiedName() + "' has no binding " +
                    std::to_string(index) + " to erase (it has " + std::to_string(seen) + ")");
    return false;
}

namespace detail {
void ActionDriver::Evaluate(InputAction& action) {
    action.Evaluate();
}
void ActionDriver::ResetState(InputAction& action) {
    action.ResetState();
}
}  // namespace detail

}  // namespace engine
