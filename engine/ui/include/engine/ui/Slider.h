#pragma once
// Slider: a value between "minValue" and "maxValue" (default 0..1; "wholeNumbers" rounds it) set by
// pressing or dragging along its rectangle, or by the left and right keys / d-pad while selected (a
// tenth of the range per step, or 1 with whole numbers; up and down navigate on).
//
// OnValueChanged is raised once per actual change of the value, with the new value: a press that
// moves the value raises it once, a press at the current value not at all. SetValue clamps and
// notifies; SetValueWithoutNotify clamps and raises nothing. "fillRect" has its right anchor and
// "handleRect" its anchors moved to the value's fraction ("direction" 0 left to right, 1 bottom to
// top: the vertical anchors instead).

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, BottomToTop = 1 };

class Slider final : public Selectable, public IDragHandler {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }
    // The value as a fraction of the range, 0..1.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    Event<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnMove(MoveDirection direction) override;

    void Reflect(Fields& fields) override;

protected:
    void Awake() override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(Vector2 screenPosition);
    void UpdateVisuals();

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    Event<float> _onValueChanged;
};

}  // namespace engine
