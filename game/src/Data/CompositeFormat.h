#pragma once
// CompositeFormat: fills a designer's text template with values: "{0}/{1}" with ("1", "2") gives "1/2".
// A placeholder is "{index}" or "{index:00}" (the value padded with leading zeros to the number of
// zeros given, as the shop's countdown "{00:00}{1:00}" does); "{{" and "}}" stand for braces. A
// placeholder whose index has no value, or that is not closed, is kept as written, so a broken
// template shows itself instead of dropping text.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class CompositeFormat {
public:
    static std::string Apply(std::string_view format, const std::vector<std::string>& values);
};

}  // namespace game
