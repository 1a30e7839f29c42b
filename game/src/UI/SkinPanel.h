#pragma once
// SkinPanel: one hero skin in the shop: a preview of the hero in the skin, its price or condition, a
// buy button and a select button. The base of the four ways to obtain a skin (GemsSkinPanel,
// AdsSkinPanel, LevelSkinPanel, TimeSkinPanel); a plain SkinPanel is free.
//
// Initialize(skinNumber, isSelected): listens to the buttons, poses the preview for the skin, hides
// the buy elements once the skin is owned, selects it when asked, runs AfterInitialized() and shows
// SkinText(). Selecting saves the skin number (which dresses the hero, SaveLoadSystem::SkinChanged)
// and raises SkinSelected. TryBuySkin() buys when CanBuySkin(), through BeforeBuySkin(), which decides
// whether and when BuySkin runs; BuySkin() = BuySkinQuietly() (owned, buy elements hidden, SkinBuyed)
// + SelectSkin() + the purchase sound and particles.
// Fields: "_selectSkinBorder", "_downPanel" (objects), "_buyButton", "_selectButton" (Buttons),
// "_text" (Text), "_source" (SourceAudio), "_buyClip", "_selectClip" (AudioDataProperty),
// "_animator" (the preview's Animator), "_particle" (the object the purchase particles fly from: a
// ModelPreview gets them around its hero, any other object in the world at its position),
// "_preview" (the ModelPreview showing the hero in this skin) and "_skinsMaterial" (the skin
// catalogue, "Skins": the preview wears entry SkinNumber, as the hero will).

#include <functional>
#include <memory>
#include <string>

#include "Audio/Core/AudioDataProperty.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
class Animator;
class ModelPreview;
}

namespace game {

class SkinsScriptableObject;
class SourceAudio;

class SkinPanel : public engine::Behaviour {
public:
    ~SkinPanel() override;

    void Initialize(int skinNumber, bool isSelected);
    void SelectSkin();
    void UnselectSkin();
    void TryBuySkin();
    void BuySkin();
    void BuySkinQuietly();
    void PlayParticles();
    void DisableUIBuyElements();
    void UpdateText(const std::string& text);
    void SubscribeOnButtons();
    void OnSelectButtonClick();

    virtual std::string SkinText() const { return {}; }
    virtual bool IsSkinPurchased() const;
    virtual bool CanBuySkin() const { return true; }

    engine::Event<int>& SkinSelected() { return _skinSelected; }
    engine::Event<>& SkinBuyed() { return _skinBuyed; }
    int GetSkinNumber() const { return SkinNumber; }
    bool IsSelectedShown() const;
    engine::Button* BuyButton() const { return _buyButton.Get(); }
    engine::Button* SelectButton() const { return _selectButton.Get(); }
    engine::Text* GetText() const { return _text.Get(); }
    engine::ModelPreview* Preview() const;

    void Reflect(engine::Fields& fields) override;

protected:
    virtual void AfterInitialized() {}
    virtual void OnPanelDestroyed() {}
    virtual void BeforeBuySkin(const std::function<void()>& buySkin) { buySkin(); }

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    int SkinNumber = 0;

private:
    void ShowSelectButtonUsable(bool usable);
    void PoseThePreview();
    void DressThePreview();
    void StopListening();

    engine::Ref<engine::GameObject> _selectSkinBorder;
    engine::Ref<engine::GameObject> _downPanel;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Button> _selectButton;
    engine::Ref<engine::Text> _text;
    engine::Ref<SourceAudio> _source;
    AudioDataProperty _buyClip;
    AudioDataProperty _selectClip;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _particle;
    engine::Ref<engine::ModelPreview> _preview;
    std::shared_ptr<SkinsScriptableObject> _skinsMaterial;
    engine::Event<int> _skinSelected;
    engine::Event<> _skinBuyed;
    engine::Button* _listeningBuy = nullptr;
    engine::Button* _listeningSelect = nullptr;
    bool _initialized = false;
    bool _poseWanted = false;
};

}  // namespace game
