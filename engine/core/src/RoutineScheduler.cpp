#include "RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "TimeState.h"
#include "engine/core/Debug.h"

namespace engine {

namespace detail {
std::uint64_t RoutineFrame() { return Clock().FrameCount; }
double RoutineGameTime() { return Clock().Time; }
double RoutineRealTime() { return Clock().UnscaledTime; }
}  // namespace detail

namespace {

struct Task {
    std::uint64_t Id = 0;
    Handle Owner;
    Routine::Handle Root;                 // owned: destroying it frees every awaited child too
    std::vector<Routine::Handle> Stack;   // Root first, innermost last (children not owned here)
    bool Running = false;
    bool Stopped = false;

    ~Task() {
        if (Root) {
            Root.destroy();
        }
    }
};

struct SchedulerState {
    std::vector<std::unique_ptr<Task>> Tasks;
    std::uint64_t NextId = 1;
    bool Dirty = false;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

bool IsDue(const RoutineWait& wait, RoutineScheduler::Phase phase) {
    const TimeState& clock = Clock();
    using Kind = RoutineWait::Kind;
    if (wait.WaitKind == Kind::EndOfFrame) {
        return phase == RoutineScheduler::Phase::EndOfFrame;
    }
    if (phase != RoutineScheduler::Phase::AfterUpdate || clock.FrameCount <= wait.SuspendedFrame) {
        return false;
    }
    switch (wait.WaitKind) {
        case Kind::NextFrame:
            return true;
        case Kind::Seconds:
            return clock.Time >= wait.ResumeAt;
        case Kind::SecondsRealtime:
            return clock.UnscaledTime >= wait.ResumeAt;
        case Kind::Until:
            return !wait.Predicate || wait.Predicate();
        default:
            return false;
    }
}

// Resumes the task's innermost routine and keeps going (children starting, children ending and
// handing back to their parents) until the task waits again or ends. Returns false when it ended.
bool Advance(Task& task) {
    task.Running = true;
    while (!task.Stopped) {
        Routine::Handle current = task.Stack.back();
        current.promise().Wait = {};
        current.resume();
        auto& promise = current.promise();
        if (current.done()) {
            task.Stack.pop_back();
            if (task.Stack.empty()) {
                if (promise.Exception) {
                    try {
                        std::rethrow_exception(promise.Exception);
                    } catch (const std::exception& e) {
                        Debug::LogError(std::string("a routine ended with an exception: ") + e.what());
                    } catch (...) {
                        Debug::LogError("a routine ended with an exception");
                    }
                }
                break;
            }
            continue;  // the parent picks up (and rethrows the child's exception in its co_await)
        }
        if (promise.Wait.WaitKind == RoutineWait::Kind::Child) {
            Routine::Handle child = promise.Child;
            promise.Child = {};
            task.Stack.push_back(child);
            continue;
        }
        task.Running = false;
        return true;
    }
    task.Running = false;
    return false;
}

void Finish(Task& task) {
    task.Stopped = true;
    State().Dirty = true;
}

}  // namespace

Coroutine RoutineScheduler::Start(Handle owner, Routine routine) {
    if (!routine.IsValid()) {
        return {};
    }
    SchedulerState& state = State();
    auto task = std::make_unique<Task>();
    task->Id = state.NextId++;
    task->Owner = owner;
    task->Root = routine.Release();
    task->Stack.push_back(task->Root);
    Task& started = *task;
    state.Tasks.push_back(std::move(task));
    const Coroutine handle{started.Id};
    // `started` stays valid: tasks are only erased by the compaction at the end of a tick.
    if (!Advance(started)) {
        Finish(started);
    }
    return handle;
}

void RoutineScheduler::Stop(Coroutine coroutine) {
    if (!coroutine.IsValid()) {
        return;
    }
    for (auto& task : State().Tasks) {
        if (task->Id == coroutine.Id && !task->Stopped) {
            Finish(*task);
            if (!task->Running && task->Root) {
                task->Root.destroy();
                task->Root = {};
                task->Stack.clear();
            }
            return;
        }
    }
}

void RoutineScheduler::StopAllOwnedBy(Handle owner) {
    for (std::size_t i = 0; i < State().Tasks.size(); ++i) {
        Task& task = *State().Tasks[i];
        if (task.Owner == owner && !task.Stopped) {
            Stop(Coroutine{task.Id});
        }
    }
}

void RoutineScheduler::Tick(Phase phase) {
    SchedulerState& state = State();
    // Tasks started during this tick already ran up to their first wait; they are not resumed again.
    const std::size_t count = state.Tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task& task = *state.Tasks[i];
        if (task.Stopped || task.Running || task.Stack.empty()) {
            continue;
        }
        if (Object::Resolve(task.Owner) == nullptr) {
            Stop(Coroutine{task.Id});
            continue;
        }
        if (!IsDue(task.Stack.back().promise().Wait, phase)) {
            continue;
        }
        if (!Advance(task)) {
            Finish(task);
        }
    }
    if (state.Dirty) {
        // Free the frames of stopped tasks that were running when stopped, then drop them.
        std::erase_if(state.Tasks, [](const std::unique_ptr<Task>& t) { return t->Stopped && !t->Running; });
        state.Dirty = false;
    }
}

std::size_t RoutineScheduler::RunningCount() {
    return static_cast<std::size_t>(std::count_if(State().Tasks.begin(), State().Tasks.end(),
                                                  [](const auto& t) { return !t->Stopped; }));
}

void RoutineScheduler::Reset() {
    // Destroying frames may run destructors that stop other routines: take the list first.
    auto tasks = std::move(State().Tasks);
    State().Tasks.clear();
    tasks.clear();
    State().Dirty = false;
}

}  // namespace engine
