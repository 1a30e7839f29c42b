#pragma once
// Stepped routines on C++20 coroutines.
//
// A routine is a function returning Routine that co_awaits, as often as it likes:
//   co_await NextFrame();           resumes in the next frame, after Update
//   co_await Seconds(s);            after s seconds of game (scaled) time; frozen at time scale 0
//   co_await SecondsRealtime(s);    after s seconds of unscaled time
//   co_await EndOfFrame();          at the end of this frame, after rendering
//   co_await Until(predicate);      in the first frame, from the next on, in which predicate() holds
//   co_await OtherRoutine(...);     runs the inner routine at once; resumes when it ends, rethrowing
//                                   what it threw
// Behaviour::StartCoroutine runs a routine at once up to its first wait. Routines resume on the main
// thread between the phases of the frame (Runtime.cpp lists them).
//
// Lifetime rules for routine authors:
// - Parameters are copied into the frame only when taken by value: never take references.
// - A routine frame may outlive anything it points at: hold Ref<T>, not raw pointers, across waits.
// - Lambdas that are coroutines do not copy their captures into the frame: write a member or free
//   function instead.
// - Keep co_await out of braced initialisers and out of expressions that also build a capturing lambda.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for. Set by the awaitables below, read by the scheduler.
struct RoutineWait {
    enum class Kind : std::uint8_t { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, Until, Child };
    Kind WaitKind = Kind::None;
    double ResumeAt = 0.0;              // for Seconds (game time) and SecondsRealtime (unscaled time)
    std::uint64_t SuspendedFrame = 0;  // the frame in which the wait began
    std::function<bool()> Predicate;    // for Until
};

class Routine {
public:
    struct promise_type {
        RoutineWait Wait;
        std::coroutine_handle<promise_type> Child;  // the inner routine being awaited, if any
        std::exception_ptr Exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // The scheduler, not the child, resumes the parent: no symmetric transfer (deep chains of
        // quickly finishing children would otherwise grow the stack).
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    // Gives up ownership of the frame (the scheduler takes it).
    Handle Release() { return std::exchange(_handle, {}); }

    // Awaiting a routine runs it as a child of the awaiting one. The child's frame stays owned by
    // this Routine object, which lives in the parent's frame until the await completes.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    void await_suspend(Handle parent) noexcept {
        parent.promise().Wait = RoutineWait{RoutineWait::Kind::Child};
        parent.promise().Child = _handle;
    }
    void await_resume() {
        if (_handle && _handle.promise().Exception) {
            std::rethrow_exception(_handle.promise().Exception);
        }
    }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

// A started routine, as returned by StartCoroutine. Zero is "none".
struct Coroutine {
    std::uint64_t Id = 0;
    bool IsValid() const { return Id != 0; }
    bool operator==(const Coroutine&) const = default;
};

namespace detail {
// The scheduler's clock and frame number, for the awaitables.
std::uint64_t RoutineFrame();
double RoutineGameTime();
double RoutineRealTime();

struct WaitAwaitable {
    RoutineWait Wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) {
        Wait.SuspendedFrame = RoutineFrame();
        handle.promise().Wait = std::move(Wait);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaitable NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame}}; }
inline detail::WaitAwaitable EndOfFrame() { return {RoutineWait{RoutineWait::Kind::EndOfFrame}}; }
inline detail::WaitAwaitable Seconds(float seconds) {
    return {RoutineWait{RoutineWait::Kind::Seconds, detail::RoutineGameTime() + seconds}};
}
inline detail::WaitAwaitable SecondsRealtime(float seconds) {
    return {RoutineWait{RoutineWait::Kind::SecondsRealtime, detail::RoutineRealTime() + seconds}};
}
inline detail::WaitAwaitable Until(std::function<bool()> predicate) {
    return {RoutineWait{RoutineWait::Kind::Until, 0.0, 0, std::move(predicate)}};
}

}  // namespace engine
