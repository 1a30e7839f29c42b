#pragma once
// SavePointNumberText: the HUD's progress through the level's save points, _template ("{0}/{1}")
// with the current save-point index and the level's number of save points. It shows the index on its
// first frame and follows every change of it. Reads the level from the factory when created, so it
// must be created with the HUD.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class SavePointNumberText : public engine::Behaviour {
public:
    void UpdateText(int index, int savePointsCount);
    void OnSavePointIndexChanged(int currentIndex);

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Text> _text;
    std::string _template = "{0}/{1}";
    int _savePointsCount = 0;
};

}  // namespace game
