/*
 * Turns player text into forms for display and for log lines, each in one pass from front to back.
 * Sanitize decodes UTF-8 through SequenceLength and counts code points. EscapeRichText and Quoted
 * work byte by byte, which is enough because the characters they replace are ASCII and never occur
 * inside a well-formed multi-byte sequence.
 */
#include "Data/PlayerText.h"

#include <cstdint>
#include <cstdio>

namespace game::PlayerText {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed UTF-8 sequence at `at`, or 0 (overlongs, surrogates and values past
// U+10FFFF are ill-formed).
std::size_t SequenceLength(std::string_view text, std::size_t at, std::uint32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    std::uint32_t min = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused here, before the loop could read past
    // it.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    // The minimum catches overlong forms: C0 AF decodes to 0x2F, which is below 0x80.
    if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return 0;
    }
    return length;
}

}  // namespace

std::string Sanitize(std::string_view text, std::size_t maxCodePoints) {
    std::string clean;
    clean.reserve(text.size());
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size() && count < maxCodePoints;) {
        std::uint32_t codePoint = 0;
        const std::size_t length = SequenceLength(text, at, codePoint);
        if (length == 0) {
            clean += kReplacement;
            // Only one byte is skipped, so decoding can resume at the very next lead byte. A
            // three-byte character cut down to two bytes therefore gives two replacements.
            ++at;
            ++count;
            continue;
        }
        if (codePoint == '\n' || codePoint == '\r' || codePoint == '\t') {
            clean += ' ';
            ++count;
        } else if (codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x80 && codePoint < 0xA0) ||
                   codePoint == 0x2028 || codePoint == 0x2029) {
            // control characters (and the Unicode line breaks) would break the chat's layout
        } else {
            clean.append(text.substr(at, length));
            ++count;
        }
        // Dropped characters are stepped over without being counted, so they use up none of
        // maxCodePoints.
        at += length;
    }
    return clean;
}

std::string EscapeRichText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '<') {
            escaped += "\xE2\x80\xB9";  // U+2039, looks like '<' and opens no tag
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7F) {
            char code[8];
            // The escape is four characters and a terminator, which fits in code; a tab comes out
            // as \x09.
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            quoted += code;
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

}  // namespace game::PlayerText
