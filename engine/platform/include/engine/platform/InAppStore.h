#pragma once
// InAppStore: the in-app store of the platform the game is published on, as the game sees it. The game
// starts purchases of consumable products and asks for the purchases the store holds; the store answers
// through three events.
//
// Backends (chosen at start-up with `--store none|simulated`):
// - none (the default, as on the phone): Purchase() is noted and nothing is ever reported back;
//   RequestPurchases() lists nothing.
// - simulated (SimulatedStore): purchases complete or are cancelled as a scripted list says, and the
//   purchases it completed are kept in a ledger file, so the next run lists them again, as a real store
//   lists the consumable purchases it holds.
//
// Reports are delivered on the main thread, at the start of a frame (the store's EngineSystem calls
// Poll), never inside Purchase() or RequestPurchases().
//
// Use(store) installs a backend and adds its frame hook to the Runtime; Runtime::Shutdown takes it out
// again and the none backend is current until the next Use(). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class InAppStore {
public:
    virtual ~InAppStore() = default;

    // "none" or "simulated".
    virtual std::string Name() const = 0;
    // Starts buying one unit of `productId`. Its outcome comes later through PurchaseSucceeded or
    // PurchaseFailed (or never, for the none backend).
    virtual void Purchase(const std::string& productId) = 0;
    // Asks for every purchase the store holds; each one is reported through PurchaseListed, in order.
    virtual void RequestPurchases() = 0;
    // Delivers the reports that are due; `realTime` is the engine's unscaled clock in seconds.
    virtual void Poll(double realTime) = 0;
    // Every product id Purchase() was called with, in order (the none backend's record).
    const std::vector<std::string>& StartedPurchases() const { return _started; }

    // The reports of whichever backend is installed (so listeners need not follow a change of backend).
    // The purchase started last has completed; the argument is its product id.
    static inline Event<std::string> PurchaseSucceeded;
    // The purchase started last was cancelled or refused.
    static inline Event<std::string> PurchaseFailed;
    // One purchase the store holds, in answer to RequestPurchases().
    static inline Event<std::string> PurchaseListed;

    // The installed backend (the none backend when nothing was installed).
    static InAppStore& Current();
    // Installs `store` as the current backend (null: back to none).
    static void Use(std::unique_ptr<InAppStore> store);
    // A new backend by name ("none" or "simulated"); null for any other name.
    static std::unique_ptr<InAppStore> Create(const std::string& name, const std::string& scriptFile,
                                              const std::string& ledgerFile, std::string& error);

protected:
    void NoteStarted(const std::string& productId) { _started.push_back(productId); }

private:
    std::vector<std::string> _started;
};

}  // namespace engine
