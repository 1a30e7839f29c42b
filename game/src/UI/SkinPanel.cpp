/*
 * Runs one skin's entry in a shop: its buttons, preview, purchase and selection. Initialize comes
 * first, as it sets the skin number the other methods rely on and subscribes the buttons. A buy
 * click passes CanBuySkin and hands BuySkin to BeforeBuySkin as a callback, while a select click
 * needs only an owned skin. Ownership is asked of SaveLoadSystem each time and not cached here.
 */
#include "UI/SkinPanel.h"

#include "Audio/Core/SourceAudio.h"
#include "Hero/SkinsScriptableObject.h"
#include "Logic/SaveLoadSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ModelPreview.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr const char* AnimationNumber = "AnimationNumber";
constexpr int PurchaseParticles = 48;

// An unset sound ("None") is silence, not a catalogue look-up.
bool IsSet(const AudioDataProperty& sound) {
    return !sound.Key().empty() && sound.Key() != "None";
}

}  // namespace

PEAKRUN_REGISTER_COMPONENT(SkinPanel);

void SkinPanel::Reflect(engine::Fields& fields) {
    fields.Field("_selectSkinBorder", _selectSkinBorder);
    fields.Field("_downPanel", _downPanel);
    fields.Field("_buyButton", _buyButton);
    fields.Field("_selectButton", _selectButton);
    fields.Field("_text", _text);
    fields.Field("_source", _source);
    fields.Field("_buyClip", _buyClip);
    fields.Field("_selectClip", _selectClip);
    fields.Field("_animator", _animator);
    fields.Field("_particle", _particle);
    fields.Field("_preview", _preview);
    fields.Field("_skinsMaterial", _skinsMaterial);
}

void SkinPanel::Initialize(int skinNumber, bool isSelected) {
    SubscribeOnButtons();
    SkinNumber = skinNumber;
    _initialized = true;
    // The preview, the pose and the ownership check all read SkinNumber, so it must be assigned
    // before this point.
    DressThePreview();
    PoseThePreview();
    if (IsSkinPurchased()) {
        DisableUIBuyElements();
    } else {
        ShowSelectButtonUsable(false);
    }
    // Selecting here also saves the number and raises the selected event, so a listener that needs
    // this first selection must subscribe before Initialize.
    if (isSelected) {
        SelectSkin();
    }
    AfterInitialized();
    UpdateText(SkinText());
}

// The preview below this panel is switched on after the panel itself, so its animator has not
// read its controller yet: the pose waits for the panel's next frame.
void SkinPanel::OnEnable() {
    // Stays false until Initialize has supplied a skin number, so no pose is set from an
    // unassigned one.
    _poseWanted = _initialized;
}

void SkinPanel::Update() {
    if (_poseWanted) {
        _poseWanted = false;
        PoseThePreview();
    }
}

void SkinPanel::PoseThePreview() {
    // An animator that is inactive in the hierarchy is left alone; the request made in OnEnable
    // sets the pose once the panel is shown.
    if (engine::Animator* animator = _animator.Get();
        animator != nullptr && animator->GetGameObject().ActiveInHierarchy()) {
        animator->SetInteger(AnimationNumber, SkinNumber);
    }
}

engine::ModelPreview* SkinPanel::Preview() const {
    return _preview.Get();
}

void SkinPanel::DressThePreview() {
    engine::ModelPreview* preview = _preview.Get();
    if (preview == nullptr || _skinsMaterial == nullptr) {
        return;
    }
    // Valid numbers run from 0 to Count() - 1: with 10 materials, 9 is accepted, while 10 is
    // logged and leaves the preview unchanged.
    if (SkinNumber < 0 || static_cast<std::size_t>(SkinNumber) >= _skinsMaterial->SkinMaterials.Count()) {
        engine::Debug::LogError("SkinPanel on \"" + GetGameObject().Name() + "\": skin " + std::to_string(SkinNumber) +
                                " is not in the catalogue; its preview keeps its own material");
        return;
    }
    preview->SetMaterial(_skinsMaterial->SkinMaterials[static_cast<std::size_t>(SkinNumber)]);
}

void SkinPanel::SubscribeOnButtons() {
    // The stored pointer also marks the button as subscribed. A repeated Initialize therefore adds
    // no second handler, which would handle each click twice.
    if (engine::Button* select = _selectButton.Get(); select != nullptr && _listeningSelect == nullptr) {
        select->OnClick().Add(this, &SkinPanel::OnSelectButtonClick);
        _listeningSelect = select;
    }
    if (engine::Button* buy = _buyButton.Get(); buy != nullptr && _listeningBuy == nullptr) {
        buy->OnClick().Add(this, &SkinPanel::TryBuySkin);
        _listeningBuy = buy;
    }
}

SkinPanel::~SkinPanel() {
    // Covers a panel deleted without OnDestroy; after OnDestroy the pointers are already null and
    // nothing is removed twice.
    StopListening();
}

void SkinPanel::OnDestroy() {
    StopListening();
    OnPanelDestroyed();
}

void SkinPanel::StopListening() {
    // The stored pointer is used only while the reference still yields the same button, since a
    // button destroyed earlier would leave it dangling.
    if (_listeningSelect != nullptr && _selectButton.Get() == _listeningSelect) {
        _listeningSelect->OnClick().Remove(this, &SkinPanel::OnSelectButtonClick);
    }
    if (_listeningBuy != nullptr && _buyButton.Get() == _listeningBuy) {
        _listeningBuy->OnClick().Remove(this, &SkinPanel::TryBuySkin);
    }
    _listeningSelect = nullptr;
    _listeningBuy = nullptr;
}

bool SkinPanel::IsSkinPurchased() const {
    return SaveLoadSystem::IsSkinPurchased(SkinNumber);
}

// The border's own active flag is the only record of selection kept here: SelectSkin sets it and
// UnselectSkin clears it. Without a border the answer is always false.
bool SkinPanel::IsSelectedShown() const {
    const engine::GameObject* border = _selectSkinBorder.Get();
    return border != nullptr && border->ActiveSelf();
}

// Only an owned skin can be worn: until it is bought its select button is greyed out, and a click
// that reaches it anyway (a queued press, a script) changes nothing.
void SkinPanel::OnSelectButtonClick() {
    if (!IsSkinPurchased()) {
        return;
    }
    // The sound is optional: a missing source or an unset clip does not stop the selection.
    if (SourceAudio* source = _source.Get(); source != nullptr && IsSet(_selectClip)) {
        source->Play(_selectClip.Key());
    }
    SelectSkin();
}

// Does not check ownership itself: OnSelectButtonClick does so before calling, and BuySkin calls
// it after recording the purchase.
void SkinPanel::SelectSkin() {
    if (engine::GameObject* border = _selectSkinBorder.Get()) {
        border->SetActive(true);
    }
    // Saved before the event is raised, so the stored number is already passed on when listeners
    // run.
    SaveLoadSystem::SaveSelectedSkinNumber(SkinNumber);
    _skinSelected.Invoke(SkinNumber);
}

// Removes only the border; the saved number stays as it is and no event is raised.
void SkinPanel::UnselectSkin() {
    if (engine::GameObject* border = _selectSkinBorder.Get()) {
        border->SetActive(false);
    }
}

void SkinPanel::TryBuySkin() {
    if (CanBuySkin()) {
        // BeforeBuySkin receives the purchase as a callback, so nothing is bought until that
        // callback runs. It captures this, so the panel must still exist at that moment.
        BeforeBuySkin([this] { BuySkin(); });
    }
}

void SkinPanel::BuySkin() {
    // The purchase is recorded before the selection, so the selected event is raised for a skin
    // that has already been bought.
    BuySkinQuietly();
    SelectSkin();
    PlayParticles();
}

// Records the purchase and updates the buttons without selecting the skin or playing effects. It
// does not test CanBuySkin, so that is up to the caller.
void SkinPanel::BuySkinQuietly() {
    DisableUIBuyElements();
    // Comes before the event, so that listeners run after the purchase has been handed to the save
    // system.
    SaveLoadSystem::PurchaseSkin(SkinNumber);
    _skinBuyed.Invoke();
}

// The sound and the burst are independent: either is skipped when its object is unset or inactive,
// without affecting the other.
void SkinPanel::PlayParticles() {
    if (SourceAudio* source = _source.Get();
        source != nullptr && source->GetGameObject().ActiveInHierarchy() && IsSet(_buyClip)) {
        source->Play(_buyClip.Key());
    }
    if (engine::GameObject* particle = _particle.Get(); particle != nullptr && particle->ActiveInHierarchy()) {
        const engine::Color gold{1.0f, 0.85f, 0.3f, 1.0f};
        // An object that carries a ModelPreview bursts through that preview; otherwise the
        // particles are emitted at the object's own position.
        if (auto* preview = particle->GetComponent<engine::ModelPreview>()) {
            preview->Burst(gold, PurchaseParticles);
        } else {
            engine::ParticleBurst::Emit(particle->GetTransform().Position(), gold, PurchaseParticles);
        }
    }
}

void SkinPanel::DisableUIBuyElements() {
    if (engine::GameObject* down = _downPanel.Get()) {
        down->SetActive(false);
    }
    // Hidden separately from the down panel, so either reference may be left unset.
    if (engine::Button* buy = _buyButton.Get()) {
        buy->GetGameObject().SetActive(false);
    }
    ShowSelectButtonUsable(true);
}

// Greys out the select button of a skin not owned yet (faded when it carries a CanvasGroup).
void SkinPanel::ShowSelectButtonUsable(bool usable) {
    engine::Button* select = _selectButton.Get();
    if (select == nullptr) {
        return;
    }
    select->SetInteractable(usable);
    // The CanvasGroup is looked up on the button itself; without one the button still changes its
    // interactable state but does not fade.
    if (auto* group = select->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(usable ? 1.0f : 0.35f);
    }
}

void SkinPanel::UpdateText(const std::string& text) {
    if (engine::Text* label = _text.Get()) {
        label->SetText(text);
    }
}

}  // namespace game
