/*
 * Converts between UTF-8 bytes and code points, replacing whatever is malformed instead of
 * failing. Decode, IsValid and Length all step through the text with Next, so they agree on where
 * each code point ends; Append is the reverse step, and Encode repeats it. Sanitize joins the two
 * directions to turn any bytes into valid UTF-8.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

namespace {

// Reads one code point at `i`, moving `i` past it; malformed input yields U+FFFD and moves one byte.
char32_t Next(std::string_view text, std::size_t& i, bool& valid) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        // The smallest value that needs this length; it exposes overlong forms such as C0 80,
        // which would decode to 0.
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        // A continuation byte without a lead, or a byte from 0xF8 up, cannot start a sequence.
        valid = false;
        ++i;
        return ReplacementCharacter;
    }
    // Checked before the loop below so that a sequence cut off at the end is not read past the
    // text.
    if (i + length > text.size()) {
        valid = false;
        ++i;
        return ReplacementCharacter;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            valid = false;
            // Moving one byte lets the rest be read afresh: E2 41 42 gives U+FFFD, then A and B.
            ++i;
            return ReplacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        valid = false;
        ++i;
        return ReplacementCharacter;
    }
    i += length;
    return value;
}

}  // namespace

std::u32string Decode(std::string_view text, bool* valid) {
    std::u32string out;
    // A code point takes at least one byte, so this is an upper bound.
    out.reserve(text.size());
    bool clean = true;
    for (std::size_t i = 0; i < text.size();) {
        out.push_back(Next(text, i, clean));
    }
    if (valid != nullptr) {
        *valid = clean;
    }
    return out;
}

void Append(std::string& out, char32_t c) {
    // Surrogates and values past 0x10FFFF have no UTF-8 form, so the output stays valid for any
    // input.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = ReplacementCharacter;
    }
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        Append(out, c);
    }
    return out;
}

bool IsValid(std::string_view text) {
    bool valid = true;
    // Stops at the first bad sequence.
    for (std::size_t i = 0; i < text.size() && valid;) {
        Next(text, i, valid);
    }
    return valid;
}

std::string Sanitize(std::string_view text) {
    if (IsValid(text)) {
        return std::string(text);
    }
    // Valid text was copied as it is above; here each malformed byte that Next reports becomes an
    // encoded U+FFFD.
    return Encode(Decode(text));
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    bool valid = true;
    // Counts what Decode would produce, replacement characters included.
    for (std::size_t i = 0; i < text.size(); ++count) {
        Next(text, i, valid);
    }
    return count;
}

}  // namespace engine::utf8
