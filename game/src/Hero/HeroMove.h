#pragma once
// HeroMove: the hero's movement. Every frame it turns the move input into a displacement relative to
// the camera's heading, turns the hero towards where it walks, applies gravity with a short grace time
// after leaving the ground, starts jumps (higher while a jump boost runs) and moves the character
// controller. It also keeps the pose of the last save point reached and writes it into the progress
// record.
//
// Per frame (Update), in this order; dt is the frame's game time:
//   1. air time: 0 when the controller touched ground in its last Move, else += dt
//   2. MovementMagnitude = |Move|
//   3. horizontal velocity (Move.x, 0, Move.y) x _moveSpeed, cut to at most _moveSpeed
//   4. local displacement (h.x, vertical velocity of the last frame, h.z) x dt
//   5. that displacement turned by the camera's yaw alone (its pitch and roll are ignored)
//   6. with any move input, the hero's rotation eases towards the walking direction by
//      clamp01(_rotationSpeed x dt)
//   7. gravity: vy += _gravity x dt; while falling within the grace time vy is a fixed -9.8
//   8. jump: when jumping within the grace time, air time = 100 and
//      vy = sqrt(_jumpForce x -3 x _gravity x boost multiplier) (first seen in the next frame's move);
//      Jumped is raised
//   9. the controller moves by the displacement of step 5
// Units: metres, seconds, degrees. A disabled HeroMove does nothing at all (level exits and hazards
// disable it; Hero::ResetHero enables it again).
//
// Services: Awake takes IInputService and IBoostService from AllServices and calls Construct; a test
// may call Construct again with its own. Neither service is owned; both must outlive the component
// (the registry's live for the whole run). Without an input service the hero stands still and falls.

#include "Data/ISavedProgress.h"
#include "Data/Vector3Data.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {
class CharacterController;
}

namespace game {

class IBoostService;
class IInputService;
class PlayerProgress;

class HeroMove : public engine::Behaviour, public ISavedProgress {
public:
    // Length of the current move input, read by HeroAnimator.
    float MovementMagnitude = 0.0f;

    // Raised once for every jump that starts (step 8), inside Update.
    engine::Event<>& Jumped() { return _jumped; }

    // Stores both services (either may be null) and follows the boost service's start and end events,
    // leaving the events of any boost service given before.
    void Construct(IInputService* inputService, IBoostService* boostService);

    // True once more than the no-trigger time (0.5 s) of game time has passed since the level scene
    // finished loading: until then the hero does not activate save points.
    bool CanTriggered() const;
    // Within the grace time since the controller last touched ground.
    bool IsGrounded() const;

    // Teleports: the point `to` is taken as ground level and the hero is placed one controller height
    // above it, turned to the Euler angles `rotate` (degrees). The controller leaves the world for the
    // move, so nothing blocks or sweeps it. Velocity and air time are kept.
    void Warp(const Vector3Data& to, const Vector3Data& rotate);
    // The pose of the save point just reached (world position, Euler degrees).
    void UpdateSavePosition(engine::Vector3 position, engine::Vector3 rotation);

    // Writes the saved pose, with the current level's number, into progress.WorldData.PositionOnLevel.
    void UpdateProgress(PlayerProgress& progress) override;
    // Warps to the record's position when it belongs to the current level and is not the origin.
    void LoadProgress(PlayerProgress& progress) override;

    // The LevelNumber of the factory's current level description; -1 when no level has been built.
    static int CurrentLevel();

    void OnJumpBoostStarted(int time);
    void OnJumpBoostEnded();

    // --- State, for the HUD, the state report and tests ---
    float VerticalVelocity() const { return _playerVelocity.y; }
    float TimeOnTheAir() const { return _currentTimeOnTheAir; }
    engine::Vector3 SavedPosition() const { return _savedPosition; }
    engine::Vector3 SavedRotation() const { return _savedRotation; }
    float TimeInSecondsCantTriggered() const { return _timeInSecondsCantTriggered; }
    float CurrentJumpBoostMultiplier() const { return _currentJumpBoostMultiplier; }
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    float JumpForce() const { return _jumpForce; }
    float Gravity() const { return _gravity; }
    float MaxTimeOnTheAirInSeconds() const { return _maxTimeOnTheAirInSeconds; }
    float JumpBoostMultiplier() const { return _jumpBoostMultiplier; }
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float speed) { _rotationSpeed = speed; }
    engine::CharacterController* Controller() const;
    engine::Transform* CameraTransform() const { return _camera.Get(); }
    void SetCameraTransform(engine::Transform* camera) { _camera = camera; }

    void Reflect(engine::Fields& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Step 5: d from the camera's horizontal frame into the world.
    engine::Vector3 CameraRelative(engine::Vector3 local) const;
    void UnsubscribeBoost();

    engine::Ref<engine::CharacterController> _characterController;
    float _moveSpeed = 2.0f;
    float _jumpForce = 2.0f;
    float _gravity = -9.8f;
    float _maxTimeOnTheAirInSeconds = 0.1f;
    float _jumpBoostMultiplier = 1.5f;
    engine::Ref<engine::Transform> _camera;
    float _rotationSpeed = 1.0f;

    IInputService* _inputService = nullptr;
    engine::Vector3 _playerVelocity;
    engine::Vector3 _savedPosition;
    engine::Vector3 _savedRotation;
    float _currentTimeOnTheAir = 10.0f;
    float _timeInSecondsCantTriggered = 0.5f;
    IBoostService* _boostService = nullptr;
    float _currentJumpBoostMultiplier = 1.0f;
    engine::Event<> _jumped;
};

}  // namespace game
