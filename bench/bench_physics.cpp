// Physics costs, on a course of 500 static boxes (a tiled floor with walls, steps and ramps on it):
//
// BM_MoveBesideBulletPlayerStep   CharacterController::Move and Bullet's own
//                                 btKinematicCharacterController::playerStep, one of each per
//                                 iteration, both walking the same loop over copies of the course.
//                                 Each call is timed by hand; counters:
//                                 move_median_us / move_p99_us, bullet_median_us / bullet_p99_us,
//                                 ratio (move median / bullet median). Targets: move median under
//                                 20 us and ratio at most 1.5.
// BM_FixedStepTriggersAndPlatforms  one whole frame holding exactly one fixed step, on the course
//                                 with 200 trigger zones, 20 kinematic platforms moving and turning
//                                 through them, and a character riding one: step_median_us /
//                                 step_p99_us, trigger_stays_per_step (contacts the platforms hear),
//                                 rider_on_platform (1 while still carried). Target: under 200 us.
// BM_MovingPlatforms/N            one whole frame holding exactly one fixed step, on the course with N
//                                 lifts (each a kinematic body with a carrying trigger volume above it,
//                                 as the game's waypoint platforms are built) rising and falling over
//                                 it, and a character riding one: step_median_us / step_p99_us and
//                                 us_per_platform (the median over N). Measured at N = 10, 100 and
//                                 1,000. Target: 1,000 platforms at most 300 us, growing linearly.

#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

struct CourseBox {
    Vector3 Center;
    Vector3 Size;
    float Pitch = 0.0f;  // degrees about X: ramps
};

// 400 floor tiles of 2 m (a 40 m square, top at y = 0) and 100 pieces on it: walls, steps, ramps.
std::vector<CourseBox> MakeCourse() {
    std::vector<CourseBox> course;
    for (int x = 0; x < 20; ++x) {
        for (int z = 0; z < 20; ++z) {
            course.push_back({{-19.0f + 2.0f * x, -0.5f, -19.0f + 2.0f * z}, {2.0f, 1.0f, 2.0f}});
        }
    }
    std::uint32_t seed = 12345;
    auto next = [&seed](float low, float high) {
        seed = seed * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 100; ++i) {
        const float x = next(-18.0f, 18.0f);
        const float z = next(-18.0f, 18.0f);
        switch (i % 4) {
            case 0:
                course.push_back({{x, 1.0f, z}, {next(0.3f, 3.0f), 2.0f, next(0.3f, 3.0f)}});
                break;  // wall
            case 1:
                course.push_back({{x, 0.1f, z}, {2.0f, 0.2f, 2.0f}});
                break;  // step
            case 2:
                course.push_back({{x, -0.3f, z}, {2.0f, 1.0f, 4.0f}, next(10.0f, 35.0f)});
                break;  // ramp
            default:
                course.push_back({{x, 2.5f, z}, {3.0f, 0.5f, 3.0f}});
                break;  // overhead
        }
    }
    return course;
}

// The walk both controllers follow: 5 m/s round a 12 m circle, turning a little every frame.
Vector3 WalkVelocity(int frame) {
    const float angle = static_cast<float>(frame) * (5.0f / 12.0f) / 60.0f;
    return {std::cos(angle) * 5.0f, 0.0f, -std::sin(angle) * 5.0f};
}

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) {
        return 0.0;
    }
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, static_cast<std::size_t>(fraction * samples.size()))];
}

void BuildEngineCourse(const std::vector<CourseBox>& course) {
    for (const CourseBox& piece : course) {
        GameObject* object = GameObject::Create("box");
        object->GetTransform().SetPositionAndRotation(piece.Center,
                                                      Quaternion::Euler(piece.Pitch, 0.0f, 0.0f));
        object->AddComponent<BoxCollider>()->SetSize(piece.Size);
    }
}

// Bullet's own controller in a world of its own with the same boxes.
class BulletCourse {
public:
    explicit BulletCourse(const std::vector<CourseBox>& course)
        : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_configuration) {
        _broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&_ghostCallback);
        for (const CourseBox& piece : course) {
            auto shape =
                std::make_unique<btBoxShape>(btVector3(piece.Size.x, piece.Size.y, piece.Size.z) * 0.5f);
            auto object = std::make_unique<btCollisionObject>();
            btTransform pose;
            pose.setIdentity();
            pose.setOrigin({piece.Center.x, piece.Center.y, piece.Center.z});
            pose.setRotation(btQuaternion(btVector3(1, 0, 0), piece.Pitch * SIMD_PI / 180.0f));
            object->setWorldTransform(pose);
            object->setCollisionShape(shape.get());
            object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            _world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            _shapes.push_back(std::move(shape));
            _objects.push_back(std::move(object));
        }
        _capsule = std::make_unique<btCapsuleShape>(0.5f, 1.0f);
        _ghost.setCollisionShape(_capsule.get());
        _ghost.setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
        btTransform start;
        start.setIdentity();
        start.setOrigin({0.0f, 1.1f, 0.0f});
        _ghost.setWorldTransform(start);
        _world.addCollisionObject(&_ghost, btBroadphaseProxy::CharacterFilter,
                                  btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter);
        _controller = std::make_unique<btKinematicCharacterController>(&_ghost, _capsule.get(), 0.3f,
                                                                       btVector3(0, 1, 0));
        _controller->setGravity({0.0f, -9.8f, 0.0f});
        // Bullet 3's controller turns its ghost from its default +Z up to the up given, which lays a
        // Y capsule on its side: stand it up again.
        btTransform upright = _ghost.getWorldTransform();
        upright.setRotation(btQuaternion::getIdentity());
        _ghost.setWorldTransform(upright);
        _world.updateAabbs();
        _broadphase.calculateOverlappingPairs(&_dispatcher);
    }
    ~BulletCourse() {
        _world.removeCollisionObject(&_ghost);
        for (auto& object : _objects) {
            _world.removeCollisionObject(object.get());
        }
    }

    btKinematicCharacterController& Controller() { return *_controller; }
    // Puts a controller that fell through the course back on it (untimed; counted).
    bool KeepOnCourse(Vector3 at) {
        if (_ghost.getWorldTransform().getOrigin().y() > -2.0f) {
            return false;
        }
        _controller->warp({at.x, at.y + 1.1f, at.z});
        _controller->reset(&_world);
        return true;
    }
    btCollisionWorld& World() { return _world; }
    // What a dynamics world does between two steps: the broadphase finds pairs again (untimed).
    void BetweenSteps() { _broadphase.calculateOverlappingPairs(&_dispatcher); }

private:
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btGhostPairCallback _ghostCallback;
    btCollisionWorld _world;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
    std::unique_ptr<btCapsuleShape> _capsule;
    btPairCachingGhostObject _ghost;
    std::unique_ptr<btKinematicCharacterController> _controller;
};

void BM_MoveBesideBulletPlayerStep(benchmark::State& state) {
    Debug::SetEcho(false);
    bench::BootEmptyScene();
    const std::vector<CourseBox> course = MakeCourse();
    BuildEngineCourse(course);
    GameObject* heroObject = GameObject::Create("hero");
    heroObject->GetTransform().SetPosition({0.0f, 0.1f, 0.0f});
    auto* hero = heroObject->AddComponent<CharacterController>();
    hero->SetCenter({0.0f, 1.0f, 0.0f});
    Runtime::Step(1.0f / 60.0f);
    BulletCourse bullet(course);

    constexpr float kDeltaTime = 1.0f / 60.0f;
    std::vector<double> moves;
    std::vector<double> steps;
    moves.reserve(static_cast<std::size_t>(state.max_iterations));
    steps.reserve(static_cast<std::size_t>(state.max_iterations));
    int frame = 0;
    int rescues = 0;
    for (auto _ : state) {
        const Vector3 velocity = WalkVelocity(frame++);
        const auto moveStart = Clock::now();
        const CollisionFlags flags = hero->Move((velocity + Vector3{0.0f, -9.8f, 0.0f}) * kDeltaTime);
        const auto moveEnd = Clock::now();
        benchmark::DoNotOptimize(flags);

        bullet.Controller().setWalkDirection(btVector3(velocity.x, 0.0f, velocity.z) * kDeltaTime);
        bullet.Controller().preStep(&bullet.World());  // what updateAction does first: read the ghost's pose
        const auto stepStart = Clock::now();
        bullet.Controller().playerStep(&bullet.World(), kDeltaTime);
        const auto stepEnd = Clock::now();
        bullet.BetweenSteps();
        rescues += bullet.KeepOnCourse(heroObject->GetTransform().Position()) ? 1 : 0;

        moves.push_back(std::chrono::duration<double, std::micro>(moveEnd - moveStart).count());
        steps.push_back(std::chrono::duration<double, std::micro>(stepEnd - stepStart).count());
    }
    const double moveMedian = Percentile(moves, 0.5);
    const double stepMedian = Percentile(steps, 0.5);
    state.counters["move_median_us"] = moveMedian;
    state.counters["move_p99_us"] = Percentile(moves, 0.99);
    state.counters["bullet_median_us"] = stepMedian;
    state.counters["bullet_p99_us"] = Percentile(steps, 0.99);
    state.counters["ratio"] = stepMedian > 0.0 ? moveMedian / stepMedian : 0.0;
    state.counters["bullet_fell_through"] = rescues;
    Runtime::Shutdown();
}
BENCHMARK(BM_MoveBesideBulletPlayerStep)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// A platform moving to and fro along X through the zones, and turning.
class Shuttle : public Behaviour {
public:
    float Phase = 0.0f;

protected:
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        Phase += Time::FixedDeltaTime();
        const float speed = std::sin(Phase) * 3.0f;
        body->MovePosition(body->Position() + Vector3{speed * Time::FixedDeltaTime(), 0.0f, 0.0f});
        body->MoveRotation(body->Rotation() * Quaternion::Euler(0.0f, 45.0f * Time::FixedDeltaTime(), 0.0f));
    }
};

// Counts the trigger callbacks a platform hears.
class ContactCounter : public Behaviour {
public:
    static inline long Stays = 0;
    void OnTriggerStay(Collider& /*other*/) override { ++Stays; }
};

// Keeps a character standing (pushed down each frame), as the hero is when idle.
class Stander : public Behaviour {
protected:
    void Update() override {
        GetComponent<CharacterController>()->Move({0.0f, -9.8f * Time::DeltaTime(), 0.0f});
    }
};

// A standing character `above` the platform's origin, off its centre.
GameObject* AddRider(GameObject& platform, float above) {
    GameObject* rider = GameObject::Create("rider");
    rider->GetTransform().SetPosition(platform.GetTransform().Position() + Vector3{0.5f, above, 0.0f});
    rider->AddComponent<CharacterController>()->SetCenter({0.0f, 1.0f, 0.0f});
    rider->AddComponent<Stander>();
    return rider;
}

// Settles the scene for ten frames, then times one frame of one fixed step per iteration (the
// contact counter starts from zero with the timing).
std::vector<double> TimeSteps(benchmark::State& state) {
    for (int i = 0; i < 10; ++i) {
        Runtime::Step(0.02f);
    }
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    ContactCounter::Stays = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Runtime::Step(0.02f);
        frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return frames;
}

void BM_FixedStepTriggersAndPlatforms(benchmark::State& state) {
    Debug::SetEcho(false);
    bench::BootEmptyScene();
    BuildEngineCourse(MakeCourse());
    for (int i = 0; i < 200; ++i) {
        GameObject* zone = GameObject::Create("zone");
        zone->GetTransform().SetPosition({-19.0f + (i % 20) * 2.0f, 1.0f, -19.0f + (i / 20) * 4.0f});
        auto* box = zone->AddComponent<BoxCollider>();
        box->SetSize({1.5f, 2.0f, 1.5f});
        box->SetIsTrigger(true);
    }
    std::vector<GameObject*> platforms;
    for (int i = 0; i < 20; ++i) {
        GameObject* platform = GameObject::Create("platform");
        platform->GetTransform().SetPosition(
            {-15.0f + (i % 5) * 7.0f, 1.5f + (i / 5) * 0.5f, -15.0f + (i / 5) * 9.0f});
        platform->AddComponent<BoxCollider>()->SetSize({3.0f, 0.5f, 3.0f});
        platform->AddComponent<Rigidbody>()->SetCarriesRiders(true);
        platform->AddComponent<Shuttle>()->Phase = static_cast<float>(i);
        platform->AddComponent<ContactCounter>();
        platforms.push_back(platform);
    }
    GameObject* rider = AddRider(*platforms[0], 0.33f);
    const std::vector<double> frames = TimeSteps(state);
    state.counters["step_median_us"] = Percentile(frames, 0.5);
    state.counters["step_p99_us"] = Percentile(frames, 0.99);
    state.counters["trigger_stays_per_step"] = static_cast<double>(ContactCounter::Stays) /
                                               static_cast<double>(std::max<std::size_t>(1, frames.size()));
    state.counters["rider_on_platform"] =
        rider->GetComponent<CharacterController>()->GroundCollider() == platforms[0]->GetComponent<Collider>()
            ? 1
            : 0;
    Runtime::Shutdown();
}
BENCHMARK(BM_FixedStepTriggersAndPlatforms)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// Moves its body up and down by a metre every few seconds, as a lift does (holding its body by a
// reference set in the scene, as the game's platforms do).
class Lift : public Behaviour {
public:
    float Phase = 0.0f;
    Ref<Rigidbody> Body;

protected:
    void FixedUpdate() override {
        Rigidbody* body = Body.Get();
        Phase += Time::FixedDeltaTime();
        body->MovePosition(body->Position() + Vector3{0.0f, std::sin(Phase) * Time::FixedDeltaTime(), 0.0f});
    }
};

void BM_MovingPlatforms(benchmark::State& state) {
    Debug::SetEcho(false);
    bench::BootEmptyScene();
    BuildEngineCourse(MakeCourse());
    const int count = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    std::vector<GameObject*> platforms;
    for (int i = 0; i < count; ++i) {
        GameObject* platform = GameObject::Create("lift");
        platform->GetTransform().SetPosition(
            {-0.5f * 6.0f * side + 6.0f * (i % side), 4.0f, -0.5f * 6.0f * side + 6.0f * (i / side)});
        auto* body = platform->AddComponent<Rigidbody>();
        auto* box = platform->AddComponent<BoxCollider>();
        box->SetSize({4.0f, 0.5f, 4.0f});
        box->SetCenter({0.0f, -0.25f, 0.0f});
        auto* lift = platform->AddComponent<Lift>();
        lift->Phase = static_cast<float>(i);
        lift->Body = body;
        GameObject* carry = GameObject::Create("carry");
        carry->GetTransform().SetParent(&platform->GetTransform(), false);
        auto* volume = carry->AddComponent<BoxCollider>();
        volume->SetSize({4.0f, 0.7f, 4.0f});
        volume->SetCenter({0.0f, 0.3f, 0.0f});
        volume->SetIsTrigger(true);
        carry->AddComponent<ContactCounter>();
        platforms.push_back(platform);
    }
    AddRider(*platforms[0], 0.1f);
    const std::vector<double> frames = TimeSteps(state);
    const double median = Percentile(frames, 0.5);
    state.counters["step_median_us"] = median;
    state.counters["step_p99_us"] = Percentile(frames, 0.99);
    state.counters["us_per_platform"] = median / count;
    state.counters["stays_per_step"] = static_cast<double>(ContactCounter::Stays) /
                                             static_cast<double>(std::max<std::size_t>(1, frames.size()));
    Runtime::Shutdown();
}
BENCHMARK(BM_MovingPlatforms)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
