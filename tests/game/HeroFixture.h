#pragma once
// HeroFixture: the real hero template on a small course built in code, driven by the real input
// stream. The engine runs on the repository's assets with an empty scene; the game services the hero
// takes at Awake are registered as the bootstrap state registers them (input service in phone mode,
// boost service on a routine runner, factory over the real asset provider with level 1 as the current
// level); the hero is created through the factory, as a level load creates it.
//
// Input goes through engine::InputSystem::Queue before a frame, exactly as a device would feed it; the
// touch-look field (RotationField) is in the scene, so finger travel turns the camera as on a phone.

#include <cmath>
#include <memory>
#include <string>

#include "Hero/CameraOrbit.h"
#include "Hero/Hero.h"
#include "Hero/HeroMove.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Infrastructure/Factory/GameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Infrastructure/Services/ICoroutineRunner.h"
#include "Logic/SaveLoadSystem.h"
#include "Services/BoostService/BoostService.h"
#include "Services/Input/InputService.h"
#include "Services/Input/RotationField.h"
#include "StaticData/LevelStaticData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/input/InputEngineSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSystem.h"
#include "support/EngineFixture.h"

namespace peakrun::testing {

// The routine runner the start-up component is in the game: a component that outlives the course.
class TestCoroutineRunner : public engine::Behaviour, public game::ICoroutineRunner {
public:
    engine::Coroutine StartCoroutine(engine::Routine routine) override {
        return engine::Behaviour::StartCoroutine(std::move(routine));
    }
    void StopCoroutine(engine::Coroutine coroutine) override { engine::Behaviour::StopCoroutine(coroutine); }
};

// An input service that reports fixed values, for inputs no device produces (a move longer than 1).
class ScriptedInput final : public game::IInputService {
public:
    engine::Vector2 MoveValue;
    engine::Vector2 LookValue;
    bool Jumping = false;

    engine::Vector2 Move() const override { return MoveValue; }
    engine::Vector2 Look() const override { return LookValue; }
    bool IsJumping() const override { return Jumping; }
    engine::Event<>& SwapLobbyPanel() override { return _swapLobbyPanel; }
    engine::Event<>& Disabled() override { return _disabled; }
    void Enable() override {}
    void Disable() override {}

private:
    engine::Event<> _swapLobbyPanel;
    engine::Event<> _disabled;
};

class HeroFixture : public EngineFixture {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;
    static constexpr int CurrentLevelNumber = 1;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::InputSystem::Reset();
        engine::Runtime::AddSystem(&_inputSystem);
        engine::PhysicsSystem::Install();
        game::SaveLoadSystem::ResetForTests();

        game::AllServices& services = game::AllServices::Container();
        Runner = engine::GameObject::Create("Runner")->AddComponent<TestCoroutineRunner>();
        Input = std::make_unique<game::InputService>(true);
        Boost = std::make_unique<game::BoostService>(Runner, 90);
        Provider = std::make_unique<game::AssetProvider>();
        Factory = std::make_unique<game::GameFactory>(Provider.get(), Runner);
        services.RegisterSingle<game::IInputService>(Input.get());
        services.RegisterSingle<game::IBoostService>(Boost.get());
        services.RegisterSingle<game::ICoroutineRunner>(Runner);
        services.RegisterSingle<game::IAssetProvider>(Provider.get());
        services.RegisterSingle<game::IGameFactory>(Factory.get());

        auto level = std::make_shared<game::LevelStaticData>();
        level->LevelNumber = CurrentLevelNumber;
        Factory->CreateLevel(level);

        LookField = engine::GameObject::Create("LookField")->AddComponent<game::RotationField>();
        LookField->Initialize();  // what its Start does, so that a finger in the very first frame counts
    }

    void TearDown() override {
        // Objects go first: the hero leaves the boost service's events as it is destroyed.
        EngineFixture::TearDown();
        game::AllServices::Clear<game::IInputService, game::IBoostService, game::ICoroutineRunner,
                                 game::IAssetProvider, game::IGameFactory>();
        Factory.reset();
        Provider.reset();
        Boost.reset();
        Input.reset();
        engine::InputSystem::Reset();
        engine::Time::SetTimeScale(1.0f);
    }

    // --- Course ---
    // A static box of `size` centred at `center`.
    engine::BoxCollider* Box(const std::string& name, engine::Vector3 center, engine::Vector3 size) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(center);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // Flat ground with its top at y = 0 over x and z in [-half, half].
    engine::BoxCollider* Floor(float half = 50.0f) {
        return Box("Floor", {0.0f, -0.5f, 0.0f}, {2.0f * half, 1.0f, 2.0f * half});
    }

    // --- Hero ---
    // Creates the hero template standing at `feet`, turned by `yaw` degrees, and lets it settle on
    // the ground (if there is any) for `settleSeconds`.
    game::Hero* CreateHero(engine::Vector3 feet = {}, float yaw = 0.0f, float settleSeconds = 1.0f) {
        Factory->CreateHero(feet, engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        HeroRoot = Factory->CurrentHero();
        if (HeroRoot != nullptr) {
            Mover = HeroRoot->GetHeroMove();
            Rig = HeroRoot->Main();
        }
        Run(settleSeconds);
        return HeroRoot;
    }
    engine::CharacterController* Controller() const { return Mover->Controller(); }
    engine::Vector3 HeroPosition() const { return HeroRoot->GetTransform().Position(); }
    engine::Vector3 CameraPosition() const { return Rig->GetTransform().Position(); }
    engine::Vector3 LookTarget() const { return Rig->Target()->Position(); }

    // --- Input ---
    static void Key(const char* key, bool down) {
        engine::InputSystem::Queue(engine::InputEvent::Key(key, down));
    }
    static void Stick(engine::Vector2 value) {
        engine::InputSystem::Queue(
            engine::InputEvent::Vector(engine::InputDeviceKind::Gamepad, "leftStick", value));
    }
    // A finger lands on the touch-look field at `at` (one frame), and the field takes it.
    void FingerDown(engine::Vector2 at) {
        engine::InputSystem::Queue(engine::InputEvent::Touch(0, "down", at));
        Frame();
        LookField->OnPointerDown();  // the UI's pointer-down over the field
        _finger = at;
    }
    // The finger moves by `pixels` during the next frame (the camera turns in that frame).
    void DragFinger(engine::Vector2 pixels) {
        _finger = _finger + pixels;
        engine::InputSystem::Queue(engine::InputEvent::Touch(0, "move", _finger));
        Frame();
    }

    // --- Stepping ---
    void Frame() { Step(1, FrameTime); }
    void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / FrameTime)), FrameTime); }

    TestCoroutineRunner* Runner = nullptr;
    game::RotationField* LookField = nullptr;
    std::unique_ptr<game::InputService> Input;
    std::unique_ptr<game::BoostService> Boost;
    std::unique_ptr<game::AssetProvider> Provider;
    std::unique_ptr<game::GameFactory> Factory;

    game::Hero* HeroRoot = nullptr;
    game::HeroMove* Mover = nullptr;
    game::CameraOrbit* Rig = nullptr;

private:
    engine::InputEngineSystem _inputSystem;
    engine::Vector2 _finger;
};

inline float Horizontal(engine::Vector3 v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

}  // namespace peakrun::testing
