/*
 * Holds a number within a range and shows it by moving the anchors of a fill and a handle
 * rectangle. Pointer, keyboard and code changes all end in Set, which cleans the value, stores it,
 * updates the visuals and then notifies listeners if asked to. Pointer input first becomes a
 * fraction of the slider's length, 0 at the left or bottom end, and then a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(Slider);

void Slider::Reflect(Fields& fields) {
    Selectable::Reflect(fields);
    fields.Field("minValue", _minValue);
    fields.Field("maxValue", _maxValue);
    fields.Field("wholeNumbers", _wholeNumbers);
    fields.Field("value", _value);
    fields.Field("direction", _direction);
    fields.Field("fillRect", _fillRect);
    fields.Field("handleRect", _handleRect);
}

void Slider::Awake() {
    // Brings the stored value into range and places the fill and handle without raising a change
    // event.
    Set(_value, false);
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    // The old value may lie outside the new range, and its fraction changes even if it does not.
    // Listeners are not told.
    Set(_value, false);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    const float range = _maxValue - _minValue;
    // Also works when the minimum is above the maximum: from 10 to 0, a value of 5 gives -5 / -10
    // = 0.5. An empty range gives 0.
    return range != 0.0f ? std::clamp((_value - _minValue) / range, 0.0f, 1.0f) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
    // NaN would pass through the clamp and never compare equal to itself, so it would count as a
    // change on every call.
    if (!std::isfinite(value)) {
        value = _minValue;
    }
    // Sorted because std::clamp needs its lower bound first, while the range may run downwards.
    const float lo = std::min(_minValue, _maxValue);
    const float hi = std::max(_minValue, _maxValue);
    value = std::clamp(value, lo, hi);
    if (_wholeNumbers) {
        value = std::round(value);
    }
    const bool changed = value != _value;
    _value = value;
    UpdateVisuals();
    // Runs last, so a listener already sees the new value and the moved visuals.
    if (changed && notify && _onValueChanged.HasSubscribers()) {
        _onValueChanged.Invoke(_value);
    }
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool vertical = _direction == SliderDirection::BottomToTop;
    // The fill stretches from 0 to t along the slider, while both handle anchors sit at t. Anchors
    // on the other axis keep their values.
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 lo = fill->AnchorMin();
        Vector2 hi = fill->AnchorMax();
        (vertical ? lo.y : lo.x) = 0.0f;
        (vertical ? hi.y : hi.x) = t;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 lo = handle->AnchorMin();
        Vector2 hi = handle->AnchorMax();
        (vertical ? lo.y : lo.x) = t;
        (vertical ? hi.y : hi.x) = t;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::SetFromPointer(Vector2 screenPosition) {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Rect area = rect->ScreenRect();
    const bool vertical = _direction == SliderDirection::BottomToTop;
    const float length = vertical ? area.height : area.width;
    if (length <= 0.0f) {
        return;
    }
    // For a horizontal area starting at 100 and 200 wide, a pointer at 250 gives 0.75. Positions
    // beyond the ends are clamped by SetNormalizedValue.
    const float t = vertical ? (screenPosition.y - area.y) / length : (screenPosition.x - area.x) / length;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) {
        SetFromPointer(data.Position);
    }
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) {
        SetFromPointer(data.Position);
    }
}

void Slider::OnMove(MoveDirection direction) {
    const bool vertical = _direction == SliderDirection::BottomToTop;
    const bool along = vertical ? (direction == MoveDirection::Up || direction == MoveDirection::Down)
                                : (direction == MoveDirection::Left || direction == MoveDirection::Right);
    // Moves across the slider's axis go on to the neighbouring control. Moves along it change the
    // value, and at either end they stay on the slider.
    if (!along || !IsInteractable()) {
        Selectable::OnMove(direction);
        return;
    }
    // Without whole numbers a step is a tenth of the range: 0.5 for a range from 0 to 5.
    const float step = _wholeNumbers ? 1.0f : (_maxValue - _minValue) * 0.1f;
    const bool up = direction == MoveDirection::Right || direction == MoveDirection::Up;
    SetValue(_value + (up ? step : -step));
}

}  // namespace engine
