/*
 * Tests a binding against a mask, which is itself a binding whose filled fields act as filters.
 * Fields are compared without regard to case, and groups are compared as semicolon-separated
 * lists.
 */
#include "engine/input/InputBinding.h"

#include "ControlTable.h"

namespace engine {
namespace {

// True at the first item found in both lists: "Pad;Touch" and "touch" share one, while "Pad" and
// "Touch" do not.
bool SharesGroup(std::string_view a, std::string_view b) {
    auto next = [](std::string_view& list) {
        const std::size_t semicolon = list.find(';');
        std::string_view item = list.substr(0, semicolon);
        list = semicolon == std::string_view::npos ? std::string_view{} : list.substr(semicolon + 1);
        return item;
    };
    for (std::string_view left = a; !left.empty();) {
        const std::string_view group = next(left);
        for (std::string_view right = b; !right.empty();) {
            if (!group.empty() && detail::EqualsIgnoreCase(group, next(right))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// An empty mask field accepts anything and the filled ones must all agree, so a wholly empty mask
// matches every binding. For groups, one shared item is enough.
bool InputBinding::Matches(const InputBinding& mask) const {
    using detail::EqualsIgnoreCase;
    if (!mask.Name.empty() && !EqualsIgnoreCase(mask.Name, Name)) {
        return false;
    }
    if (!mask.Id.empty() && !EqualsIgnoreCase(mask.Id, Id)) {
        return false;
    }
    if (!mask.Path.empty() && !EqualsIgnoreCase(mask.Path, Path)) {
        return false;
    }
    if (!mask.Groups.empty() && !SharesGroup(mask.Groups, Groups)) {
        return false;
    }
    if (!mask.Action.empty() && !EqualsIgnoreCase(mask.Action, Action)) {
        return false;
    }
    return true;
}

}  // namespace engine
