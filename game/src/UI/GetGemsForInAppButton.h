#pragma once
// GetGemsForInAppButton: buys the store product _id (InAppYandex::Buy); its text shows _count, the
// gems it grants. Fields: "_button" (see ButtonMonoBehaivour), "_id", "_count", "_text".

#include <string>

#include "UI/ButtonMonoBehaivour.h"

namespace engine {
class Text;
}

namespace game {

class GetGemsForInAppButton : public ButtonMonoBehaivour {
public:
    void OnButtonClick() override;
    void Reflect(engine::Fields& fields) override;

protected:
    void Start() override;

private:
    std::string _id;
    int _count = 0;
    engine::Ref<engine::Text> _text;
};

}  // namespace game
