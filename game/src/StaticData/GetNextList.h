#pragma once
// GetNextList<T>: an authored list with a cycling cursor. GetNext() returns the element at the cursor
// (modulo the count) and moves the cursor on. The cursor starts at 0 when the data asset holding the
// list is loaded, is never saved, and is shared by every user of that asset for the whole run (a
// loaded data asset is one shared object).
//
// File form: {"List": [ ... ]}. An empty list has nothing to hand out: GetNext() then returns a
// default-constructed T.

#include <cstddef>
#include <vector>

#include "engine/core/Fields.h"

namespace game {

template <class T>
class GetNextList {
public:
    std::vector<T> List;

    T GetNext() {
        if (List.empty()) {
            return T{};
        }
        const T& next = List[_cursor % List.size()];
        ++_cursor;
        return next;
    }

    std::size_t Count() const { return List.size(); }
    // Elements by position, for users that index the list directly.
    const T& operator[](std::size_t index) const { return List.at(index); }
    std::size_t Cursor() const { return _cursor; }

    void Reflect(engine::Fields& fields) { fields.Field("List", List); }

private:
    std::size_t _cursor = 0;
};

}  // namespace game
