/*
 * Drives the hero's character controller from move and jump input, with one displacement per
 * frame. Two values carry over between frames: the vertical speed in _playerVelocity.y and the air
 * time, which decides both whether a falling hero is pressed to the ground and whether a jump may
 * start. Update moves with the vertical speed left by the frame before, then works out the next
 * one. Boost events change only the jump multiplier. Saving writes the remembered save point into
 * the progress record, and loading ends in Warp when the record fits the current level.
 */
#include "Hero/HeroMove.h"

#include <cmath>

#include "Data/DataExtensions.h"
#include "Data/PlayerProgress.h"
#include "Hero/SavedPositionCheck.h"
#include "Infrastructure/Factory/IGameFactory.h"
#include "Infrastructure/Services/AllServices.h"
#include "Services/BoostService/IBoostService.h"
#include "Services/Input/IInputService.h"
#include "StaticData/LevelStaticData.h"
#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"

namespace game {
namespace {

// The downward speed that keeps a grounded hero pressed onto slopes and steps; fixed, whatever
// _gravity says.
constexpr float kGroundedFallSpeed = -9.8f;
// After a jump the air time jumps far past any grace time, so no second jump starts in the air.
constexpr float kAirTimeAfterJump = 100.0f;
// Compared with squared lengths, so it stands for a length of 0.00001. LoadProgress uses it too,
// to recognise a stored origin.
constexpr float kNoInputSqrMagnitude = 1e-10f;

}  // namespace

void HeroMove::Reflect(engine::Fields& fields) {
    fields.Field("_characterController", _characterController);
    fields.Field("_moveSpeed", _moveSpeed);
    fields.Field("_jumpForce", _jumpForce);
    fields.Field("_gravity", _gravity);
    fields.Field("_maxTimeOnTheAirInSeconds", _maxTimeOnTheAirInSeconds);
    fields.Field("_jumpBoostMultiplier", _jumpBoostMultiplier);
    fields.Field("_camera", _camera);
    fields.Field("_rotationSpeed", _rotationSpeed);
}

void HeroMove::Awake() {
    if (_characterController == nullptr) {
        _characterController = GetComponent<engine::CharacterController>();
        engine::Debug::LogError(
            "HeroMove on \"" + GetGameObject().Name() + "\": _characterController is not set; " +
            (_characterController != nullptr ? "using the one on the same object" : "the hero cannot move"));
    }
    if (_camera == nullptr) {
        engine::Debug::LogError("HeroMove on \"" + GetGameObject().Name() +
                                "\": _camera is not set; the hero moves along the world axes");
    }
    AllServices& services = AllServices::Container();
    Construct(services.Single<IInputService>(), services.Single<IBoostService>());
}

void HeroMove::OnDestroy() {
    // Without this the boost service would keep handlers bound to a destroyed hero.
    UnsubscribeBoost();
}

void HeroMove::Construct(IInputService* inputService, IBoostService* boostService) {
    // The old service is let go first, so a second call, such as a replacement after Awake, leaves
    // no double subscription and none on a service no longer used.
    UnsubscribeBoost();
    _inputService = inputService;
    _boostService = boostService;
    if (_boostService != nullptr) {
        _boostService->JumpBoostStarted().Add(this, &HeroMove::OnJumpBoostStarted);
        _boostService->JumpBoostEnded().Add(this, &HeroMove::OnJumpBoostEnded);
    }
}

void HeroMove::UnsubscribeBoost() {
    if (_boostService != nullptr) {
        _boostService->JumpBoostStarted().Remove(this, &HeroMove::OnJumpBoostStarted);
        _boostService->JumpBoostEnded().Remove(this, &HeroMove::OnJumpBoostEnded);
        // Clearing the pointer makes a repeated call do nothing.
        _boostService = nullptr;
    }
}

engine::CharacterController* HeroMove::Controller() const {
    return _characterController.Get();
}

bool HeroMove::CanTriggered() const {
    return engine::Time::TimeSinceLevelLoad() > _timeInSecondsCantTriggered;
}

bool HeroMove::IsGrounded() const {
    // This is a grace time, not contact: with a limit of 0.2 s, a hero 0.15 s past a ledge still
    // counts as grounded and may jump.
    return _currentTimeOnTheAir < _maxTimeOnTheAirInSeconds;
}

void HeroMove::Update() {
    engine::CharacterController* controller = _characterController.Get();
    if (controller == nullptr) {
        return;
    }
    const float dt = engine::Time::DeltaTime();

    if (controller->IsGrounded()) {
        _currentTimeOnTheAir = 0.0f;
    } else {
        _currentTimeOnTheAir += dt;
    }

    const engine::Vector2 move = _inputService != nullptr ? _inputService->Move() : engine::Vector2();
    MovementMagnitude = move.Magnitude();

    engine::Vector3 horizontal(move.x * _moveSpeed, 0.0f, move.y * _moveSpeed);
    // Diagonal input of (1, 1) has a length of 1.41 and would outrun straight movement, so it is
    // cut back to _moveSpeed. Input shorter than 1 keeps its lower speed.
    if (horizontal.Magnitude() > _moveSpeed) {
        horizontal = horizontal.Normalized() * _moveSpeed;
    }

    const engine::Vector3 local = engine::Vector3(horizontal.x, _playerVelocity.y, horizontal.z) * dt;
    const engine::Vector3 displacement = CameraRelative(local);

    if (move.SqrMagnitude() >= kNoInputSqrMagnitude) {
        const engine::Vector3 heading(displacement.x, 0.0f, displacement.z);
        // A zero heading (a move speed of 0, or a frame without time) has no direction to face.
        if (heading.SqrMagnitude() > 0.0f) {
            engine::Transform& transform = GetTransform();
            const engine::Quaternion target =
                engine::Quaternion::LookRotation(heading, engine::Vector3::Up());
            // Each frame turns the hero by a share of what remains: a rotation speed of 10 and a
            // frame of 0.02 s give 0.2. The clamp stops a long frame at the target.
            transform.SetRotation(engine::Quaternion::Lerp(transform.Rotation(), target,
                                                           engine::Mathf::Clamp01(_rotationSpeed * dt)));
        }
    }

    float vertical = _playerVelocity.y + _gravity * dt;
    // Only a downward speed is replaced, so the rise after a jump is kept. The grace time counts
    // here as well: just past a ledge the hero sinks at 9.8 until the limit is reached, and
    // gravity builds on that speed from then on.
    if (vertical < 0.0f && _currentTimeOnTheAir < _maxTimeOnTheAirInSeconds) {
        vertical = kGroundedFallSpeed;
    }
    _playerVelocity.y = vertical;

    if (_inputService != nullptr && _inputService->IsJumping() &&
        _currentTimeOnTheAir < _maxTimeOnTheAirInSeconds) {
        _currentTimeOnTheAir = kAirTimeAfterJump;
        // -3, not the ballistic -2: the apex is about 1.5 x _jumpForce above the take-off point.
        const float squared = _jumpForce * -3.0f * _gravity * _currentJumpBoostMultiplier;
        // With a jump force of 2, a gravity of -10 and no boost, squared is 60 and the speed about
        // 7.75, for a height of 60 / 20 = 3. The multiplier sits under the root, so doubling it
        // doubles the height, not the speed. A negative product, as from an upward gravity, gives
        // 0 instead of NaN.
        _playerVelocity.y = std::sqrt(squared > 0.0f ? squared : 0.0f);
        _jumped.Invoke();
    }

    // The displacement was worked out before the jump test, so a new jump speed first moves the
    // hero in the next frame.
    controller->Move(displacement);
}

engine::Vector3 HeroMove::CameraRelative(engine::Vector3 local) const {
    engine::Transform* camera = _camera.Get();
    if (camera == nullptr) {
        return local;
    }
    // Only the camera's yaw counts, so a camera looking down still walks the hero horizontally. The
    // yaw alone is the rotation the camera would have with its pitch and roll zeroed.
    const float yaw = camera->EulerAngles().y;
    // Turning about the vertical axis leaves local.y alone, so the fall or jump part passes
    // through unchanged.
    return engine::Quaternion::Euler(0.0f, yaw, 0.0f) * local;
}

void HeroMove::Warp(const Vector3Data& to, const Vector3Data& rotate) {
    engine::CharacterController* controller = _characterController.Get();
    // The controller is off while the transform is set directly, and comes back on only if it was
    // on before, so a warp never enables one that had been disabled.
    const bool wasEnabled = controller != nullptr && controller->Enabled();
    if (wasEnabled) {
        controller->SetEnabled(false);
    }
    const float height = controller != nullptr ? controller->Height() : 0.0f;
    // The target is a ground position: a Y of 3 and a controller height of 2 put the object at 5.
    // Without a controller nothing is added.
    GetTransform().SetPosition(engine::Vector3(to.X, to.Y + height, to.Z));
    GetTransform().SetRotation(engine::Quaternion::Euler(rotate.X, rotate.Y, rotate.Z));
    if (wasEnabled) {
        controller->SetEnabled(true);
    }
}

void HeroMove::UpdateSavePosition(engine::Vector3 position, engine::Vector3 rotation) {
    // The save point is only remembered here; the record changes when UpdateProgress runs.
    _savedPosition = position;
    _savedRotation = rotation;
}

void HeroMove::UpdateProgress(PlayerProgress& progress) {
    // The value is replaced as a whole, so level number, position and rotation always come from
    // the same save.
    progress.WorldData.PositionOnLevel =
        PositionOnLevel(CurrentLevel(), DataExtensions::AsVectorData(_savedPosition),
                        DataExtensions::AsVectorData(_savedRotation));
}

void HeroMove::LoadProgress(PlayerProgress& progress) {
    const PositionOnLevel& saved = progress.WorldData.PositionOnLevel;
    if (saved.LevelIndex != CurrentLevel()) {
        return;
    }
    const engine::Vector3 position = DataExtensions::AsEngineVector(saved.Position);
    if (position.SqrMagnitude() < kNoInputSqrMagnitude) {
        return;  // the origin stands for "no save point reached on this level"
    }
    IGameFactory* factory = AllServices::Container().Single<IGameFactory>();
    const std::shared_ptr<LevelStaticData> level = factory != nullptr ? factory->CurrentLevel() : nullptr;
    const std::string problem =
        SavedPositionCheck::Problem(position, DataExtensions::AsEngineVector(saved.Rotation), level.get());
    // An empty text means the position can be used; otherwise the text is the reason and goes into
    // the log.
    if (!problem.empty()) {
        engine::Debug::LogError("HeroMove: the saved position on level " + std::to_string(saved.LevelIndex) +
                                " cannot be used (" + problem + "); the hero starts at the level start");
        // The record in memory now says "no save point", so this is said once, not at every return.
        progress.WorldData.PositionOnLevel.Position = Vector3Data(0.0f, 0.0f, 0.0f);
        return;
    }
    Warp(saved.Position, saved.Rotation);
}

int HeroMove::CurrentLevel() {
    IGameFactory* factory = AllServices::Container().Single<IGameFactory>();
    if (factory == nullptr) {
        return -1;
    }
    const std::shared_ptr<LevelStaticData> level = factory->CurrentLevel();
    // Without a factory or a level the answer is -1, which matches no record with a level number
    // of zero or more, so LoadProgress leaves the hero in place.
    return level != nullptr ? level->LevelNumber : -1;
}

void HeroMove::OnJumpBoostStarted(int /*time*/) {
    // The multiplier is set, not multiplied, so a boost that starts during another does not stack,
    // and the first end event brings it back to 1.
    _currentJumpBoostMultiplier = _jumpBoostMultiplier;
}

void HeroMove::OnJumpBoostEnded() {
    _currentJumpBoostMultiplier = 1.0f;
}

PEAKRUN_REGISTER_COMPONENT(HeroMove);

}  // namespace game
