/*
 * Grants the gems of purchases the store reports and records each grant in the save store. Awake
 * subscribes to two store events before Start begins the delayed request for held purchases, so
 * the listeners are in place when answers arrive. A completed purchase goes through OnBuyied with
 * the id kept by Buy, and a listed one goes through AddPurchase, which first compares counts. Both
 * paths end in ConsumePurchase, the one place that changes saved counts and gems.
 */
#include "Web/InAppYandex.h"

#include "Logic/SaveLoadSystem.h"
#include "Web/SaveBatch.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/InAppStore.h"

namespace game {

void InAppYandex::Reflect(engine::Fields& fields) {
    fields.Field("_purchases", _purchases);
}

void InAppYandex::Awake() {
    engine::Object::DontDestroyOnLoad(&GetGameObject());
    engine::InAppStore::PurchaseSucceeded.Add(this, &InAppYandex::OnStorePurchaseSucceeded);
    engine::InAppStore::PurchaseListed.Add(this, &InAppYandex::OnStorePurchaseListed);
    _subscribed = true;
}

// The store's events are static: a component deleted without OnDestroy (a run torn down) must leave them.
InAppYandex::~InAppYandex() {
    Unsubscribe();
}

void InAppYandex::Start() {
    StartCoroutine(Initialize());
}

void InAppYandex::OnDestroy() {
    Unsubscribe();
    Singleton<InAppYandex>::OnDestroy();
}

void InAppYandex::Unsubscribe() {
    // OnDestroy and the destructor may both come here; the flag makes the second call do nothing.
    if (_subscribed) {
        engine::InAppStore::PurchaseSucceeded.Remove(this, &InAppYandex::OnStorePurchaseSucceeded);
        engine::InAppStore::PurchaseListed.Remove(this, &InAppYandex::OnStorePurchaseListed);
        _subscribed = false;
    }
}

engine::Routine InAppYandex::Initialize() {
    // Listings are counted from zero; counts left over would make the first listing look like a
    // later one and grant it again.
    _cloudPurchases.clear();
    _localPurchases.clear();
    for (int frame = 0; frame < 5; ++frame) {
        co_await engine::NextFrame();
    }
    // The granted counts live in the save store, which the start-up loads only after six frames:
    // a listing compared with no store would grant into nothing.
    co_await engine::Until([] { return SaveLoadSystem::Data() != nullptr; });
    // The phone's store lists nothing; a web or simulated store answers with the purchases it holds.
    engine::InAppStore::Current().RequestPurchases();
}

bool InAppYandex::HasProduct(const std::string& id) const {
    for (const PurchaseData& row : _purchases) {
        if (row.Id == id) {
            return true;
        }
    }
    return false;
}

int InAppYandex::CloudPurchaseCount(const std::string& id) const {
    auto found = _cloudPurchases.find(id);
    return found != _cloudPurchases.end() ? found->second : 0;
}

void InAppYandex::Buy(const std::string& id) {
    if (id.empty()) {
        return;
    }
    if (!HasProduct(id)) {
        engine::Debug::LogError("InAppYandex on \"" + GetGameObject().Name() + "\": product \"" + id +
                                "\" is not in _purchases; the purchase is not started");
        return;
    }
    // Kept before the request, so a success reported while Purchase is still running already finds
    // its id.
    _lastPurchaseId = id;
    engine::InAppStore::Current().Purchase(id);
}

void InAppYandex::OnBuyied() {
    if (_lastPurchaseId) {
        ConsumePurchase(*_lastPurchaseId);
    }
    // Cleared after the grant, so a second success report without a new Buy grants nothing.
    _lastPurchaseId.reset();
}

void InAppYandex::AddPurchase(const std::string& productId) {
    // With one grant saved and two purchases listed, the first listing compares 1 < 1 and is
    // skipped; the second compares 1 < 2 and grants.
    const int listed = ++_cloudPurchases[productId];
    if (SaveLoadSystem::GetPurchaseCount(productId) < listed) {
        ConsumePurchase(productId);
    }
}

void InAppYandex::ConsumePurchase(const std::string& id) {
    if (!HasProduct(id)) {
        engine::Debug::LogError("InAppYandex on \"" + GetGameObject().Name() + "\": product \"" + id +
                                "\" is not in _purchases; nothing is granted");
        return;
    }
    SaveBatch batch;
    for (const PurchaseData& row : _purchases) {
        if (row.Id == id) {
            SaveLoadSystem::AddPurchase(id);
            SaveLoadSystem::AddGems(row.Count);
        }
    }
}

void InAppYandex::OnStorePurchaseSucceeded(std::string /*productId*/) {
    OnBuyied();
}

void InAppYandex::OnStorePurchaseListed(std::string productId) {
    AddPurchase(productId);
}

PEAKRUN_REGISTER_COMPONENT(InAppYandex);

}  // namespace game
