#pragma once
// PlayerText: what the game does to text a player typed before it is shown or kept.
//
// Sanitize: invalid UTF-8 becomes U+FFFD, line breaks and tabs become spaces and other control
// characters are dropped (a message never changes the chat's layout), and the text is cut after
// `maxCodePoints` characters. EscapeRichText: '<' becomes U+2039 '‹', so nothing in the text can open
// a rich-text tag of the chat (colours stay the game's). Quoted: the text in double quotes with
// quotes, backslashes and control characters escaped, for log lines.

#include <cstddef>
#include <string>
#include <string_view>

namespace game::PlayerText {

inline constexpr std::size_t MaxMessageLength = 200;
inline constexpr std::size_t MaxNicknameLength = 24;

std::string Sanitize(std::string_view text, std::size_t maxCodePoints);
std::string EscapeRichText(std::string_view text);
std::string Quoted(std::string_view text);

}  // namespace game::PlayerText
