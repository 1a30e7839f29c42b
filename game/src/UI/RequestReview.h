#pragma once
// RequestReview: asks for a store review once per scene life. The first click sets
// _reviewRequested, logs the request (no review service exists on this platform) and raises
// ButtonClick; later clicks do nothing at all.

#include "UI/ButtonMonoBehaivour.h"

namespace game {

class RequestReview : public ButtonMonoBehaivour {
public:
    void OnButtonClick() override;
    bool ReviewRequested() const { return _reviewRequested; }

private:
    bool _reviewRequested = false;
};

}  // namespace game
