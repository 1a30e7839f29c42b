#pragma once
// InAppYandex: the gem shop's purchases. It keeps the product table (product id -> gems per purchase)
// and grants the gems of every purchase exactly once, comparing what the store reports with the
// granted counts kept in the save store (SaveLoadSystem::GetPurchaseCount, under the product id).
//
// The store (engine::InAppStore) reports two ways:
// - a started purchase completed: OnBuyied() grants the product of the last Buy();
// - the purchases it holds, listed once the save store has loaded (at least five frames after start-up):
//   AddPurchase(id) for each one. The n-th
//   listing of a product in a run grants only while fewer than n grants of it are counted, so a
//   purchase granted in an earlier run is never granted again.
// A grant writes the granted count and the gems in one save (SaveBatch): a process killed at any moment
// keeps both or neither, and the next listing makes up for a grant that did not land.
//
// With the store "none" (the phone) purchases are recorded when started and nothing reports back.
// One instance, placed in the start-up scene; it keeps itself across scene loads. Main thread only.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Web/PurchaseData.h"
#include "Web/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace game {

class InAppYandex : public Singleton<InAppYandex> {
public:
    ~InAppYandex() override;

    // Declared for listeners; nothing raises it in this build.
    engine::Event<> Buyied;

    // Starts buying `id`: remembers it as the purchase in progress and asks the store. An empty id
    // leaves the previous one; an id not in the product table is refused (logged), so no money is
    // taken for a product that grants nothing.
    void Buy(const std::string& id);
    // The store: the purchase started last succeeded. Grants it; without a Buy() before, nothing.
    void OnBuyied();
    // The store lists one purchase of `productId` it holds; grants it unless already granted.
    void AddPurchase(const std::string& productId);
    // Grants the gems of every table row with this id (in table order) and counts each grant. An id
    // without a row grants and records nothing (logged).
    void ConsumePurchase(const std::string& id);

    const std::vector<PurchaseData>& Purchases() const { return _purchases; }
    bool HasProduct(const std::string& id) const;
    // How many purchases of `id` the store listed this run.
    int CloudPurchaseCount(const std::string& id) const;
    const std::optional<std::string>& LastPurchaseId() const { return _lastPurchaseId; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Initialize();
    void OnStorePurchaseSucceeded(std::string productId);
    void OnStorePurchaseListed(std::string productId);
    void Unsubscribe();

    std::vector<PurchaseData> _purchases;
    std::map<std::string, int> _cloudPurchases;
    // Kept for the web store's own purchase callbacks; nothing uses it in this build.
    std::map<std::string, int> _localPurchases;
    std::optional<std::string> _lastPurchaseId;
    bool _subscribed = false;
};

}  // namespace game
