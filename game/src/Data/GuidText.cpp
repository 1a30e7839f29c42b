/*
 * Makes version 4 identity texts out of 128 bits; the random form takes them from a generator of
 * its own, seeded anew on each call.
 */
#include "Data/GuidText.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace game {

std::string NewGuidText() {
    std::random_device device;
    std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
    const std::uint64_t high = generator();
    return GuidText(high, generator());
}

std::string GuidText(std::uint64_t high, std::uint64_t low) {
    char text[37];
    // The literal 4 takes the place of four bits of high, and the fourth group keeps 14 bits of
    // low under the variant bits: 0xFFFF there becomes bfff.
    std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0x0FFF),
                  static_cast<unsigned>(((low >> 48) & 0x3FFF) | 0x8000),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
    return text;
}

}  // namespace game
