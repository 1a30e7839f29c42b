#pragma once
// Quoted (engine-private): a name in double quotes, for load-error messages.

#include <string>
#include <string_view>

namespace engine {

inline std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

}  // namespace engine
