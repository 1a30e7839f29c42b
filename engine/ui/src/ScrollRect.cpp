/*
 * Scrolls a content rectangle vertically behind a viewport by changing the y of its anchored
 * position. That y runs from 0 at the top to ScrollableHeight at the bottom, while the normalized
 * position runs the other way, from 1 at the top to 0 at the bottom. Drags and wheel steps both go
 * through ScrollBy, and LateUpdate corrects the position again each frame because either size may
 * have changed.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

PEAKRUN_REGISTER_COMPONENT(ScrollRect);

void ScrollRect::Reflect(Fields& fields) {
    Behaviour::Reflect(fields);
    fields.Field("content", _content);
    fields.Field("viewport", _viewport);
    fields.Field("scrollSensitivity", _scrollSensitivity);
}

RectTransform* ScrollRect::Content() const {
    return _content.Get();
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) {
        return viewport;
    }
    return GetComponent<RectTransform>();
}

void ScrollRect::SetContent(RectTransform* content) {
    _content = content;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport;
}

float ScrollRect::ScrollableHeight() const {
    const RectTransform* content = Content();
    const RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) {
        return 0.0f;
    }
    // Never negative, so it can serve as the upper bound of the clamp in ScrollBy even when the
    // content is shorter than the viewport.
    return std::max(0.0f, content->RectSize().y - viewport->RectSize().y);
}

float ScrollRect::VerticalNormalizedPosition() const {
    const RectTransform* content = Content();
    const float range = ScrollableHeight();
    if (content == nullptr || range <= 0.0f) {
        return 1.0f;
    }
    // With content 500 high in a viewport of 200 the range is 300, so y = 75 gives 1 - 0.25 =
    // 0.75.
    return 1.0f - std::clamp(content->AnchoredPosition().y / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    position = std::clamp(position, 0.0f, 1.0f);
    Vector2 at = content->AnchoredPosition();
    at.y = (1.0f - position) * ScrollableHeight();
    content->SetAnchoredPosition(at);
    // Asked to show the bottom: keep showing it while the content grows this frame.
    _stickToBottom = position <= 0.0f;
}

void ScrollRect::ScrollBy(float units) {
    RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    Vector2 at = content->AnchoredPosition();
    at.y = std::clamp(at.y + units, 0.0f, ScrollableHeight());
    content->SetAnchoredPosition(at);
    // Any relative scroll, even by 0, releases the hold on the bottom edge.
    _stickToBottom = false;
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const RectTransform* content = Content();
    if (content == nullptr) {
        return;
    }
    // The drag delta is in screen units and the anchored position in the content's own: at scale
    // 2, a drag of 10 moves it by 5. A zero scale would divide by zero, so the delta is then used
    // as it is.
    const float scale = content->Placement().Scale.y;
    ScrollBy(scale != 0.0f ? data.Delta.y / scale : data.Delta.y);
}

void ScrollRect::OnScroll(float steps) {
    // Positive steps lower y and so move towards the top.
    ScrollBy(-steps * _scrollSensitivity);
}

void ScrollRect::LateUpdate() {
    if (_stickToBottom) {
        SetVerticalNormalizedPosition(0.0f);
    } else {
        ScrollBy(0.0f);  // keep the content inside after it shrank
    }
}

}  // namespace engine
