#pragma once
// PurchaseData: one row of the gem shop's product table: a store product and the gems one purchase
// of it grants.

#include <string>

namespace engine {
class Fields;
}

namespace game {

struct PurchaseData {
    std::string Id;  // the store's product id
    int Count = 0;   // gems granted per purchase

    void Reflect(engine::Fields& fields);
};

}  // namespace game
