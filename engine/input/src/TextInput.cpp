/*
 * Collects typed text while at least one Start is outstanding; Queue drops whatever arrives
 * otherwise, and TakeText hands the gathered text over once.
 */
#include "engine/input/TextInput.h"

namespace engine {

namespace {

struct State {
    int Active = 0;
    std::string Pending;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void TextInput::Start() {
    ++TheState().Active;
}

void TextInput::Stop() {
    State& state = TheState();
    // Two starts need two stops; the last one discards text not yet taken.
    if (state.Active > 0 && --state.Active == 0) {
        state.Pending.clear();
    }
}

bool TextInput::IsActive() {
    return TheState().Active > 0;
}

void TextInput::Queue(std::string_view utf8) {
    if (IsActive()) {
        TheState().Pending.append(utf8);
    }
}

std::string TextInput::TakeText() {
    std::string text;
    text.swap(TheState().Pending);
    return text;
}

void TextInput::Reset() {
    TheState() = State{};
}

}  // namespace engine
