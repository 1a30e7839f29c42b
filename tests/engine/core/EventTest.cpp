// Event<Args...>: order, member-pair removal, removal while invoking.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using engine::Event;

namespace {

// Checks that an event calls its handlers in the order they were added, drops them by
// object-and-method pair, by token or by object, and copes with handlers that change the list
// during an invoke. Handlers append text to a trace that the test owns, and each test compares the
// whole trace, so a missing, extra or misplaced call fails.
struct Listener {
    std::vector<std::string>* Trace;
    std::string Name;
    Event<int>* Source = nullptr;
    void OnValue(int v) { Trace->push_back(Name + ":" + std::to_string(v)); }
    void OnOther(int v) { Trace->push_back(Name + " other:" + std::to_string(v)); }
    void RemoveSelf(int v) {
        Trace->push_back(Name + " leaves:" + std::to_string(v));
        Source->Remove(this, &Listener::RemoveSelf);
    }
};

TEST(EventTest, HandlersRunInSubscriptionOrderAndInvokingWithNoneDoesNothing) {
    std::vector<std::string> trace;
    Event<int> event;
    event.Invoke(1);
    EXPECT_FALSE(event.HasSubscribers());
    Listener a{&trace, "a"};
    Listener b{&trace, "b"};
    // b goes in before a, so the expected trace follows the order of the Add calls and not that of
    // the declarations.
    event.Add(&b, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Add([&](int v) { trace.push_back("lambda:" + std::to_string(v)); });
    event.Invoke(7);
    EXPECT_EQ(trace, (std::vector<std::string>{"b:7", "a:7", "lambda:7"}));
}

TEST(EventTest, RemoveTakesTheSameObjectAndMethodPairOnlyAndTokensRemoveLambdas) {
    std::vector<std::string> trace;
    Event<int> event;
    Listener a{&trace, "a"};
    Listener b{&trace, "b"};
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnOther);
    event.Add(&b, &Listener::OnValue);
    auto token = event.Add([&](int) { trace.push_back("lambda"); });
    event.Remove(&a, &Listener::OnValue);  // a's other method and b stay
    event.Remove(token);
    event.Remove(&b, &Listener::OnOther);  // never added: nothing happens
    event.Invoke(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a other:1", "b:1"}));
    // OnOther is all that a still has subscribed; the object alone is enough to drop it.
    event.RemoveAll(&a);
    trace.clear();
    event.Invoke(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"b:2"}));
}

TEST(EventTest, HandlersMayAddAndRemoveWhileTheEventIsInvoked) {
    std::vector<std::string> trace;
    Event<int> event;
    Listener leaver{&trace, "leaver", &event};
    Listener late{&trace, "late"};
    Listener victim{&trace, "victim"};
    event.Add(&leaver, &Listener::RemoveSelf);
    event.Add([&](int) {
        event.Add(&late, &Listener::OnValue);       // joins from the next invoke on
        event.Remove(&victim, &Listener::OnValue);  // still called in this invoke
    });
    // Added behind the lambda that removes it, so "victim:1" proves that the removal does not cut
    // the running invoke short.
    event.Add(&victim, &Listener::OnValue);
    event.Invoke(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"leaver leaves:1", "victim:1"}));
    trace.clear();
    // The lambda adds late a second time here, but that entry waits for the next invoke, hence a
    // single "late:2".
    event.Invoke(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"late:2"}));
}

}  // namespace
