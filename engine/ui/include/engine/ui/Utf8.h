#pragma once
// Utf8: UTF-8 <-> code points for text, input fields and the glyph atlas.
//
// Decoding never fails: each malformed byte sequence (bad lead or continuation byte, overlong form,
// surrogate, value above U+10FFFF, truncated tail) becomes one U+FFFD replacement character, and
// `valid` (when given) reports whether the text was clean, so callers can log the text once.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

std::u32string Decode(std::string_view text, bool* valid = nullptr);
std::string Encode(std::u32string_view codePoints);
void Append(std::string& out, char32_t codePoint);
bool IsValid(std::string_view text);
// Malformed sequences replaced by U+FFFD; clean text comes back unchanged.
std::string Sanitize(std::string_view text);
// Number of code points (malformed sequences count one each).
std::size_t Length(std::string_view text);

}  // namespace engine::utf8
