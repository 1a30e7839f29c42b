#pragma once
// EngineFixture: a clean engine for one test, with an empty active scene, a fixed frame time and the
// log captured (stderr echo off). Tests step frames and assert on what happened.

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace peakrun::testing {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `count` frames of `frameTime` seconds each.
    void Step(int count = 1, float frameTime = 1.0f / 60.0f);

    engine::LogCapture Log{false};
};

// The repository's own assets folder, and a folder of test fixtures below tests/.
std::string SourceAssetsDir();
std::string FixturesDir(const std::string& relative);

}  // namespace peakrun::testing
