#pragma once
// AllServices: the game-wide registry holding one implementation per service interface.
//
// Each interface has its own static slot (Implementation<TService>::ServiceInstance), so a lookup is
// a plain static read and every AllServices instance sees the same services. A slot is empty until
// registered, holds at most one implementation and is never cleared during a run; registering again
// replaces the implementation (states built earlier keep the one they took). The registry does not
// own the services it holds: whoever registers keeps ownership (the bootstrap state for its services,
// the start-up component for itself as the routine runner). Tests call ResetForTests() between runs.

#include <type_traits>

#include "Infrastructure/Services/IService.h"

namespace game {

class AllServices {
public:
    // The one registry, created on first use and never destroyed.
    static AllServices& Container() {
        static AllServices* _instance = new AllServices();
        return *_instance;
    }

    template <class TService>
    void RegisterSingle(TService* implementation) {
        static_assert(std::is_base_of_v<IService, TService>, "only services are registered");
        Implementation<TService>::ServiceInstance = implementation;
    }

    // The registered implementation, or null when none was.
    template <class TService>
    TService* Single() const {
        static_assert(std::is_base_of_v<IService, TService>, "only services are registered");
        return Implementation<TService>::ServiceInstance;
    }

    // Empties the slots of the given interfaces (tests that boot the game more than once in a process).
    template <class... TServices>
    static void Clear() {
        ((Implementation<TServices>::ServiceInstance = nullptr), ...);
    }

private:
    template <class TService>
    struct Implementation {
        static inline TService* ServiceInstance = nullptr;
    };

    AllServices() = default;
};

}  // namespace game
