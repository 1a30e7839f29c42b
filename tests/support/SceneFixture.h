#pragma once
// SceneFixture: the engine booted on a folder of test content below tests/ with its first build scene
// loaded, and the log captured (stderr echo off). Tests reach the scene's objects by name.
//
//     class AnimatorTest : public peakrun::testing::SceneFixture {
//     protected:
//         AnimatorTest() : SceneFixture("engine/anim/fixtures", "Scenes/Hero.json") {}
//     };

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace peakrun::testing {

class SceneFixture : public ::testing::Test {
protected:
    // `fixtures` is a folder below tests/ used as the assets root; `scene` is its build scene 0.
    SceneFixture(std::string fixtures, std::string scene);

    void SetUp() override;
    void TearDown() override;

    // The active scene's first object called `name`, or null.
    static engine::GameObject* FindObject(std::string_view name);
    // That object's component of type T, or null when there is no such object or component.
    template <class T>
    static T* Find(std::string_view name) {
        engine::GameObject* object = FindObject(name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // The same, for objects the fixture scene is known to hold: throws naming the object otherwise.
    template <class T>
    static T& Get(std::string_view name) {
        if (T* component = Find<T>(name)) {
            return *component;
        }
        throw std::runtime_error("the fixture scene has no such component on \"" + std::string(name) + "\"");
    }

    engine::LogCapture Log{false};

private:
    std::string _fixtures;
    std::string _scene;
};

}  // namespace peakrun::testing
