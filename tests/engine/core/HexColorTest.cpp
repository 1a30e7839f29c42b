// Hexadecimal colour text, as content writes it (scene fields, voxel palettes, rich-text tags).

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/core/HexColor.h"

using engine::Color;

namespace {

// Checks that colour text is accepted only as exactly six or eight hexadecimal digits, and that
// what ToHex writes parses back to the same colour within rounding.
struct HexCase {
    std::string_view Text;
    std::optional<Color> Expected;  // nothing: refused
};

TEST(HexColor, ReadsSixOrEightDigitsInEitherCaseAndRefusesTheRest) {
    // Preloaded into the output before each parse. No channel is 0 or 1, so a refusal that still
    // zeroed or partly filled the colour would show.
    const Color marker{0.25f, 0.5f, 0.75f, 0.125f};
    const HexCase cases[] = {
        {"FF8000", Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"ff8000", Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"00000080", Color{0.0f, 0.0f, 0.0f, 128.0f / 255.0f}},
        {"aBcDeF", Color{171.0f / 255.0f, 205.0f / 255.0f, 239.0f / 255.0f, 1.0f}},
        {"", std::nullopt},
        {"F00", std::nullopt},
        {"FF00000", std::nullopt},
        {"FF0000FF0", std::nullopt},
        {"#FF0000", std::nullopt},
        {"GG0000", std::nullopt},
        {"0xFF00", std::nullopt},
        {"+F0000", std::nullopt},
        {"FF 000", std::nullopt},
    };
    for (const HexCase& c : cases) {
        Color out = marker;
        const bool read = engine::TryParseHexColor(c.Text, out);
        EXPECT_EQ(read, c.Expected.has_value()) << "'" << c.Text << "'";
        const Color expected = c.Expected.value_or(marker);  // a refusal leaves the colour alone
        EXPECT_FLOAT_EQ(out.r, expected.r) << "'" << c.Text << "'";
        EXPECT_FLOAT_EQ(out.g, expected.g) << "'" << c.Text << "'";
        EXPECT_FLOAT_EQ(out.b, expected.b) << "'" << c.Text << "'";
        EXPECT_FLOAT_EQ(out.a, expected.a) << "'" << c.Text << "'";
    }
}

TEST(HexColor, ReadsBackWhatToHexWrites) {
    const Color original{0.2f, 0.4f, 0.6f, 1.0f};
    Color read;
    // ASSERT and not EXPECT, because the channels checked below mean nothing after a failed parse.
    ASSERT_TRUE(engine::TryParseHexColor(original.ToHex(), read));
    // A channel written as one of 256 levels can be off by half a level, 0.5 / 255. Here 0.2
    // becomes 51, since 0.2 * 255 = 51.
    EXPECT_NEAR(read.r, original.r, 0.5f / 255.0f);
    EXPECT_NEAR(read.g, original.g, 0.5f / 255.0f);
    EXPECT_NEAR(read.b, original.b, 0.5f / 255.0f);
    // ToHex writes six digits without alpha, so this 1 is supplied by the parser.
    EXPECT_FLOAT_EQ(read.a, 1.0f);
}

}  // namespace
