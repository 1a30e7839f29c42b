#pragma once
// HexDigit: the value of one hexadecimal digit ('0'-'9', 'a'-'f', 'A'-'F'), or -1 for any other
// character. Shared by the readers of colour codes, voxel palettes and escaped text.

namespace engine {

constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace engine
