#pragma once
// SimulatedStore: an in-app store for demos and tests that answers from a script.
//
// Script (a JSON file, every field optional):
//   {"listed": ["gems_50", ...],       purchases the store holds before the first run
//    "outcomes": ["ok", "cancel", ...], the outcome of each started purchase in turn; "ok" once the
//                                       list is used up
//    "delaySeconds": 0.5}               real seconds between a start and its report
//
// A completed purchase is added to the held purchases and, when a ledger file is given, the ledger
// ({"held": {"gems_50": 2, ...}}, purchases held per product) is rewritten (to a temporary file renamed over the old one) BEFORE the success is reported. A ledger
// that exists replaces the script's "listed" at start, so the purchases completed in earlier runs are
// listed again, however the game's process ended. Bad script or ledger text is refused with a message
// naming the file.

#include <deque>
#include <string>
#include <vector>

#include "engine/platform/InAppStore.h"

namespace engine {

class SimulatedStore final : public InAppStore {
public:
    struct Script {
        std::vector<std::string> Listed;
        std::vector<bool> Outcomes;  // true: the purchase completes
        double DelaySeconds = 0.5;
    };

    SimulatedStore(Script script, std::string ledgerFile);

    // Reads a script file; false with `error` naming the file and the fault.
    static bool ReadScript(const std::string& file, Script& script, std::string& error);
    // Reads a ledger file into `held`; a missing file is not an error (false only for bad text).
    static bool ReadLedger(const std::string& file, std::vector<std::string>& held, bool& found,
                           std::string& error);

    std::string Name() const override { return "simulated"; }
    void Purchase(const std::string& productId) override;
    void RequestPurchases() override;
    void Poll(double realTime) override;

    const std::vector<std::string>& Held() const { return _held; }

private:
    struct Pending {
        enum class Kind { Purchase, Listing } What;
        std::string ProductId;
        bool Completes = true;
        double DueAt = -1.0;  // set at the first Poll after it was queued
    };

    bool WriteLedger();

    Script _script;
    std::string _ledgerFile;
    std::vector<std::string> _held;
    std::size_t _nextOutcome = 0;
    std::deque<Pending> _pending;
};

}  // namespace engine
