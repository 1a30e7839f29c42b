// A process that ends without shutting the engine down (an early return from main, exit() from a
// library) must end cleanly: every static goes in whatever order the runtime picks.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "Infrastructure/GameLaunch.h"
#include "engine/core/Debug.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputEngineSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Plays the real game to a level, then leaves with exit(): static destructors run, nothing else.
[[noreturn]] void PlayAndExitWithoutShutdown(bool intoALevel) {
    engine::Debug::SetEcho(false);
    engine::PlayerPrefs::OpenInMemory();
    game::GameLaunch::Configure(game::GameLaunch::Options{intoALevel ? std::optional<int>(1) : std::nullopt, true});
    game::GameLaunch::AddStateSections();
    engine::RuntimeOptions runtime;
    runtime.AssetsRoot = std::string(PEAKRUN_SOURCE_DIR) + "/assets";
    if (!engine::Runtime::Boot(runtime)) {
        std::_Exit(3);
    }
    static engine::InputEngineSystem input;  // as in main(): lives until the statics go
    engine::Runtime::AddSystem(&input);
    engine::PhysicsSystem::Install();
    engine::HeadlessRunner runner;
    runner.RunFrames(180);
    std::exit(0);
}

class ProcessExitTest : public ::testing::TestWithParam<bool> {};

TEST_P(ProcessExitTest, EndingWithoutTheEngineShutdownExitsCleanly) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        PlayAndExitWithoutShutdown(GetParam());
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Where, ProcessExitTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "InALevel" : "InTheLobby"); });

}  // namespace
