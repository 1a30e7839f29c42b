#pragma once
// ScrollRect: a scroll list. "content" (a RectTransform anchored at the top of "viewport", usually
// with a VerticalLayoutGroup that fits its height) moves up and down inside "viewport" (which should
// carry a RectMask2D) when dragged, or by the mouse wheel ("scrollSensitivity" units per step).
// The content never leaves the viewport's top or, when taller, its bottom.
// VerticalNormalizedPosition: 1 shows the top, 0 the bottom (a chat keeps it at 0 for new lines).
// A drag that starts on a button inside the list scrolls and does not click the button.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect final : public Behaviour, public IBeginDragHandler, public IDragHandler, public IScrollHandler {
public:
    RectTransform* Content() const;
    RectTransform* Viewport() const;
    void SetContent(RectTransform* content);
    void SetViewport(RectTransform* viewport);

    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Moves the content by `units` (canvas units; positive shows what lies further down).
    void ScrollBy(float units);
    // How far the content can move (content height minus viewport height, at least 0).
    float ScrollableHeight() const;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnScroll(float steps) override;

    void Reflect(Fields& fields) override;

protected:
    void LateUpdate() override;

private:
    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    float _scrollSensitivity = 40.0f;
    bool _stickToBottom = false;
};

}  // namespace engine
