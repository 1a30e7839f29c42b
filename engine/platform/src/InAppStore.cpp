/*
 * Holds the current store backend and drives it once per frame. One static state owns the
 * permanent none backend and the engine system that carries an installed one. Use swaps the
 * backend and registers the system when needed, BeginFrame polls it, and Current falls back to the
 * none backend when nothing is installed.
 */
#include "engine/platform/InAppStore.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/SimulatedStore.h"

namespace engine {
namespace {

// As on the phone: a purchase is noted when started and never reported complete.
class NoStore final : public InAppStore {
public:
    std::string Name() const override { return "none"; }
    void Purchase(const std::string& productId) override { NoteStarted(productId); }
    void RequestPurchases() override {}
    void Poll(double /*realTime*/) override {}
};

class StoreSystem final : public EngineSystem {
public:
    void BeginFrame() override {
        if (Installed != nullptr) {
            Installed->Poll(Time::RealtimeSinceStartup());
        }
    }
    void Shutdown() override;

    std::unique_ptr<InAppStore> Installed;
    bool Added = false;
};

struct StoreState {
    NoStore None;
    StoreSystem System;
};

StoreState& State() {
    // Built on first use and alive until the program exits, so the system pointer given to the
    // Runtime stays valid.
    static StoreState state;
    return state;
}

void StoreSystem::Shutdown() {
    Installed.reset();
    // Lets the next Use register the system again.
    Added = false;
}

}  // namespace

InAppStore& InAppStore::Current() {
    StoreState& state = State();
    return state.System.Installed != nullptr ? *state.System.Installed : static_cast<InAppStore&>(state.None);
}

void InAppStore::Use(std::unique_ptr<InAppStore> store) {
    StoreState& state = State();
    // The previous backend is deleted here, along with reports it had not delivered. Null leaves
    // the system registered but idle.
    state.System.Installed = std::move(store);
    if (state.System.Installed != nullptr && !state.System.Added) {
        state.System.Added = true;
        Runtime::AddSystem(&state.System);
    }
}

std::unique_ptr<InAppStore> InAppStore::Create(const std::string& name, const std::string& scriptFile,
                                               const std::string& ledgerFile, std::string& error) {
    if (name == "none") {
        return std::make_unique<NoStore>();
    }
    if (name != "simulated") {
        error = "unknown store \"" + name + "\" (expected none or simulated)";
        return nullptr;
    }
    SimulatedStore::Script script;
    // With no script file the defaults apply: nothing listed, every purchase completes, half a
    // second of delay.
    if (!scriptFile.empty() && !SimulatedStore::ReadScript(scriptFile, script, error)) {
        return nullptr;
    }
    return std::make_unique<SimulatedStore>(std::move(script), ledgerFile);
}

}  // namespace engine
