#pragma once
// PhysicsFixture: a booted engine with an empty scene, plus builders for course pieces and the small
// behaviours the physics tests drive: a walker that moves a character controller every frame, a
// platform mover, and a recorder of trigger callbacks.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace peakrun::testing {

// Moves its controller by Velocity × dt every Update, plus a constant fall of FallSpeed × dt.
class Walker : public engine::Behaviour {
public:
    engine::Vector3 Velocity;
    float FallSpeed = 9.8f;
    engine::CollisionFlags LastFlags = engine::CollisionFlags::None;
    int GroundedFrames = 0;
    int Frames = 0;

protected:
    void Update() override {
        auto* controller = GetComponent<engine::CharacterController>();
        const float dt = engine::Time::DeltaTime();
        LastFlags = controller->Move((Velocity + engine::Vector3{0.0f, -FallSpeed, 0.0f}) * dt);
        ++Frames;
        GroundedFrames += controller->IsGrounded() ? 1 : 0;
    }
};

// Drives a kinematic platform through its Rigidbody every fixed step.
class PlatformMover : public engine::Behaviour {
public:
    engine::Vector3 Velocity;
    float DegreesPerSecond = 0.0f;  // about the vertical

protected:
    void FixedUpdate() override {
        auto* body = GetComponent<engine::Rigidbody>();
        const float dt = engine::Time::FixedDeltaTime();
        if (!(Velocity == engine::Vector3::Zero())) {
            body->MovePosition(body->Position() + Velocity * dt);
        }
        if (DegreesPerSecond != 0.0f) {
            body->MoveRotation(body->Rotation() *
                               engine::Quaternion::Euler(0.0f, DegreesPerSecond * dt, 0.0f));
        }
    }
};

// Writes "<kind> <this object> <other object>" for every trigger callback into a shared log.
class TriggerRecorder : public engine::Behaviour {
public:
    std::vector<std::string>* Events = nullptr;
    void OnTriggerEnter(engine::Collider& other) override { Write("enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Write("stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Write("exit", other); }

private:
    void Write(const char* kind, engine::Collider& other) {
        Events->push_back(std::string(kind) + " " + GetGameObject().Name() + " " +
                          other.GetGameObject().Name());
    }
};

class PhysicsFixture : public EngineFixture {
protected:
    // A static box of `size` centred at `center`, turned by `euler` degrees.
    engine::BoxCollider* Box(const std::string& name, engine::Vector3 center, engine::Vector3 size,
                             engine::Vector3 euler = {}) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPositionAndRotation(center, engine::Quaternion::Euler(euler));
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // A floor whose top is at y = 0.
    engine::BoxCollider* Floor(float halfWidth = 50.0f) {
        return Box("floor", {0.0f, -0.5f, 0.0f}, {2 * halfWidth, 1.0f, 2 * halfWidth});
    }
    // A human-sized controller (radius 0.5, height 2) standing with its feet at `feet`.
    engine::CharacterController* Character(engine::Vector3 feet, const std::string& name = "hero") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(feet + engine::Vector3{0.0f, 0.08f, 0.0f});  // resting on its skin
        auto* controller = object->AddComponent<engine::CharacterController>();
        controller->SetCenter({0.0f, 1.0f, 0.0f});
        return controller;
    }
    Walker* Walk(engine::CharacterController* controller, engine::Vector3 velocity) {
        auto* walker = controller->GetGameObject().AddComponent<Walker>();
        walker->Velocity = velocity;
        return walker;
    }
    // A kinematic platform box with its top at `top`, moved by a PlatformMover, carrying riders
    // unless told not to.
    PlatformMover* Platform(engine::Vector3 top, engine::Vector3 size, bool carriesRiders = true) {
        engine::BoxCollider* box = Box("platform", top - engine::Vector3{0.0f, size.y * 0.5f, 0.0f}, size);
        box->GetGameObject().AddComponent<engine::Rigidbody>()->SetCarriesRiders(carriesRiders);
        return box->GetGameObject().AddComponent<PlatformMover>();
    }
    TriggerRecorder* Record(engine::GameObject& object) {
        auto* recorder = object.AddComponent<TriggerRecorder>();
        recorder->Events = &Events;
        return recorder;
    }
    // Runs `seconds` of 60 Hz frames.
    void Run(float seconds, float frameTime = 1.0f / 60.0f) {
        Step(static_cast<int>(seconds / frameTime + 0.5f), frameTime);
    }
    static engine::Vector3 Feet(const engine::CharacterController* controller) {
        return controller->GetTransform().Position();
    }

    std::vector<std::string> Events;
};

}  // namespace peakrun::testing
