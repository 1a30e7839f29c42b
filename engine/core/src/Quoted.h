#pragma once
// Quoted (engine-private): a name in double quotes, for load-error messages.

#include <string>
#include <string_view>

namespace engine {

// Built by appending: g++ 12 warns falsely (-Wrestrict) on "\"" + std::string(...) at -O2.
inline std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

}  // namespace engine
