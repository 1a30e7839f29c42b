#pragma once
// InputBinding: one entry of an action map's binding list, as the interchange format writes it.
//
// A plain binding has a control Path such as "<Keyboard>/space". A composite binding (IsComposite)
// has a composite type as its Path ("2DVector", "2DVector(mode=1)", "Dpad", "1DAxis") and is followed
// by its parts (IsPartOfComposite), whose Name says which part they fill ("up", "down", "left",
// "right"; "negative", "positive" for 1DAxis) and whose Path names the control.
// 2DVector modes: 0 digital, normalised (the default); 1 digital; 2 analog.

#include <string>

namespace engine {

struct InputBinding {
    std::string Name;
    std::string Id;
    std::string Path;
    std::string Interactions;
    std::string Processors;
    std::string Groups;  // binding groups, separated by ';'
    std::string Action;  // the action's name (or id) in the same map
    bool IsComposite = false;
    bool IsPartOfComposite = false;

    // True when every non-empty field among Name, Id, Path, Groups and Action of `mask` matches this
    // binding (names and paths without regard to case; Groups when the two share a group).
    bool Matches(const InputBinding& mask) const;
};

}  // namespace engine
