#pragma once
// UiBatcher: fills a UiDrawList with every active canvas, in drawing order: screen canvases as laid
// out, world-space canvases through `project` (world point -> screen pixels; false when behind the
// camera, which hides the canvas). Each canvas is laid out again first, so what is drawn is the state
// after LateUpdate. Focused input fields get their caret (blinking twice a second of real time).

#include <functional>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class UiDrawList;

class UiBatcher {
public:
    using Projector = std::function<bool(const Vector3& world, Vector2& screen)>;
    static void Build(UiDrawList& list, const Projector& project = {});
};

}  // namespace engine
