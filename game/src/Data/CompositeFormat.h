#pragma once
// CompositeFormat: fills a designer's template such as "<color=#{0}>[{1}]:</color> {2} ": each
// "{n}" is replaced by the n-th argument; "{{" and "}}" stand for braces; a placeholder without an
// argument is left as written (a template mistake shows on screen instead of failing).

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

std::string CompositeFormat(std::string_view format, std::initializer_list<std::string_view> arguments);

}  // namespace game
