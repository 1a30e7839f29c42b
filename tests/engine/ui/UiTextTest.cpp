/*
 * Follows text from raw bytes to quads in a draw list: colour tags become runs, UTF-8 becomes code
 * points, runs become laid-out lines, and glyphs are shaped and rasterised. The plain tests call
 * each of these stages directly. The fixture tests put an element on a canvas, have the batcher
 * fill a draw list, and then read its quads, vertices and commands. Several of them repeat the
 * same request and count layouts or logged errors, because work and messages must not recur for
 * unchanged input.
 */
#include <gtest/gtest.h>

#include "support/UiFixture.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiGradient.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextures.h"
#include "engine/ui/Utf8.h"

namespace peakrun::testing {
namespace {

using engine::Color;
using engine::RichText;
using engine::TextRun;

TEST(RichTextTest, SplitsColourRunsAndKeepsMalformedTagsAsText) {
    const Color white = Color::White();
    const Color red{1, 0, 0, 1};
    struct Case {
        const char* Input;
        std::vector<TextRun> Expected;
    };
    // Each row pairs an input with the exact runs expected. A closing tag goes back to the
    // enclosing colour, not to the base one, so in the nested row "d" is red again after the black
    // "c". A tag that isn't six hex digits in a closed bracket stays in the text, and so does its
    // closing tag, which then has nothing to close.
    const Case cases[] = {
        {"plain", {{"plain", white}}},
        {"<color=#FF0000>Bot</color>: hi", {{"Bot", red}, {": hi", white}}},
        {"a<color=#ff0000>b<color=#000000>c</color>d</color>e",
         {{"a", white}, {"b", red}, {"c", Color::Black()}, {"d", red}, {"e", white}}},
        {"<color=#FF0000>open to the end", {{"open to the end", red}}},
        {"<color=#F00>short</color>", {{"<color=#F00>short</color>", white}}},
        {"<color=red>named</color>", {{"<color=red>named</color>", white}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x", white}}},
        {"<color=#FF0000 no end", {{"<color=#FF0000 no end", white}}},
        {"stray</color> close", {{"stray</color> close", white}}},
        {"<b>bold</b>", {{"<b>bold</b>", white}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::Parse(c.Input, white), c.Expected) << c.Input;
    }
}

TEST(Utf8Test, DecodesCyrillicAndTurkishAndReplacesBadBytes) {
    bool valid = false;
    EXPECT_EQ(engine::utf8::Decode("Привет İıŞşĞğ", &valid), U"Привет İıŞşĞğ");
    EXPECT_TRUE(valid);
    // The literals are joined at run time because a hex escape takes every hex digit after it:
    // written as one literal, the "b" would be read as part of \xC3.
    const std::string bad = std::string("a\xC3") + "b\xFF" + "\xE2\x82";
    // The lead byte C3 lacks its continuation, so it gives one replacement and "b" survives. FF
    // gives one more, and the cut-off pair E2 82 gives one for each byte, four in total.
    EXPECT_EQ(engine::utf8::Decode(bad, &valid), U"a\uFFFDb\uFFFD\uFFFD\uFFFD");
    EXPECT_FALSE(valid);
    EXPECT_EQ(engine::utf8::Decode("\xC0\xAF", &valid), U"\uFFFD\uFFFD");  // overlong '/'
    // The three characters take two, three and four bytes, so each multi-byte length of the
    // encoder is covered.
    EXPECT_EQ(engine::utf8::Encode(U"ğ€😀"), "ğ€😀");
}

TEST(TextLayoutTest, WrapsAtSpacesAlignsAndBreaksOverlongWords) {
    const auto font = engine::Font::Default();
    ASSERT_TRUE(font->IsLoaded()) << "DejaVu Sans is part of the setup";
    engine::TextLayoutSettings s;
    s.Size = 20;
    float wordWidth = 0;
    // The word is measured with the font itself, so the widths below hold whatever the font's
    // metrics are.
    for (const auto& g : font->Shape(U"aaaa", 20)) {
        wordWidth += g.Advance;
    }
    // At one and a half words, one "aaaa" fits and two with a space between them do not, so three
    // words take three lines. The preferred width is then one bare word, which shows that the
    // space at a break isn't counted.
    s.Width = wordWidth * 1.5f;
    s.Height = 200;
    const auto layout = engine::TextLayout::Build({{"aaaa aaaa aaaa", Color::White()}}, *font, s);
    EXPECT_EQ(layout.LineCount, 3);
    EXPECT_NEAR(layout.PreferredWidth, wordWidth, 0.01f);

    s.Alignment = engine::TextAnchor::MiddleCenter;
    const auto centred = engine::TextLayout::Build({{"aaaa", Color::White()}}, *font, s);
    // The free space is split evenly: with a line of 1.5 words, the first pen position is a
    // quarter of a word in from the left.
    EXPECT_NEAR(centred.Glyphs.front().Pen.x, (s.Width - wordWidth) / 2, 0.5f);

    s.Width = wordWidth / 2;  // one word wider than the line breaks between glyphs
    s.Alignment = engine::TextAnchor::UpperLeft;
    const auto broken = engine::TextLayout::Build({{"aaaa", Color::White()}}, *font, s);
    // Half a word's width holds two of the four equal glyphs, hence two lines even though there is
    // no space to break at.
    EXPECT_EQ(broken.LineCount, 2);

    s.Width = 1000;
    const auto lines = engine::TextLayout::Build({{"one\ntwo", Color::White()}}, *font, s);
    EXPECT_EQ(lines.LineCount, 2);
    // Y grows upwards in the layout, so the second line has the smaller pen position.
    EXPECT_LT(lines.Glyphs.back().Pen.y, lines.Glyphs.front().Pen.y);
}

TEST(FontTest, CyrillicAndTurkishShapeToRealGlyphsAndRasterise) {
    const auto font = engine::Font::Default();
    ASSERT_TRUE(font->IsLoaded());
    for (const auto& glyph : font->Shape(U"Жёлтый İıŞşĞğ", 32)) {
        // Glyph index 0 is the font's missing-glyph entry, so any other index means the font
        // really has the character.
        EXPECT_NE(glyph.GlyphIndex, 0u) << "cluster " << glyph.Cluster;
    }
    const auto glyphs = font->Shape(U"ğ", 32);
    const engine::GlyphBitmap bitmap = font->Rasterize(glyphs[0].GlyphIndex, 32);
    EXPECT_GT(bitmap.Width, 5);
    EXPECT_GT(bitmap.Height, 5);
    int inked = 0;
    // Coverage is one byte per pixel. Counting those above half tells a drawn glyph from a bitmap
    // that has a size but is blank.
    for (auto c : bitmap.Coverage) inked += c > 128;
    EXPECT_GT(inked, 10);
}

TEST(FontTest, AnUnreadableFontIsLoggedOnceAndDrawsBoxes) {
    engine::LogCapture log;
    const std::string path = FixturesDir("engine/ui/not-a-font.ttf");
    const auto font = engine::Font::Load(path);
    // The second load of the same path is made only for the log: the error count below must stay
    // at one.
    engine::Font::Load(path);
    EXPECT_FALSE(font->IsLoaded());
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_TRUE(log.ContainsError("not-a-font.ttf"));
    const auto glyphs = font->Shape(U"ab", 20);
    // The size is asserted before indexing. A font that failed to load still gives one glyph per
    // character, with an advance and a bitmap, so text keeps its space on screen.
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_GT(glyphs[0].Advance, 0.0f);
    EXPECT_GT(font->Rasterize(glyphs[0].GlyphIndex, 20).Width, 0);
}

class UiTextTest : public UiFixture {};

TEST_F(UiTextTest, BadUtf8InATextIsLoggedOnceAndDrawnWithPlaceholders) {
    engine::Canvas* canvas = MakeCanvas();
    engine::GameObject* object = MakeBox<engine::Text>(*canvas, "Label", {500, 500}, {600, 100});
    auto* text = object->GetComponent<engine::Text>();
    // The bytes FF and FE never occur in valid UTF-8, so each becomes its own replacement
    // character.
    text->SetText(std::string("ok \xFF\xFE"));
    Step();
    engine::UiDrawList list;
    engine::UiBatcher::Build(list);
    // Building again without a change must not log the same bad text a second time.
    engine::UiBatcher::Build(list);
    EXPECT_EQ(Log.ErrorCount(), 1u);
    EXPECT_TRUE(Log.ContainsError("Label"));
    EXPECT_EQ(text->CurrentLayout().Plain, U"ok \uFFFD\uFFFD");
    // Two letters and two placeholders make at least four quads; the space doesn't have to add
    // one.
    EXPECT_GE(list.QuadCount(), 4u);
}

TEST_F(UiTextTest, TextIsLaidOutAgainOnlyWhenItChanges) {
    engine::Canvas* canvas = MakeCanvas();
    engine::GameObject* object = MakeBox<engine::Text>(*canvas, "Counter", {500, 500}, {600, 100});
    auto* text = object->GetComponent<engine::Text>();
    text->SetText("12");
    engine::UiDrawList list;
    engine::UiBatcher::Build(list);
    // Nothing changed since the build before, so this one must reuse the layout. The count rises
    // only after the text becomes "13".
    engine::UiBatcher::Build(list);
    EXPECT_EQ(text->LayoutCount(), 1u);
    text->SetText("13");
    engine::UiBatcher::Build(list);
    EXPECT_EQ(text->LayoutCount(), 2u);
}

TEST_F(UiTextTest, MissingPhraseShowsItsNameAndLogsOnce) {
    ASSERT_TRUE(engine::Localization::SetLanguage("ru"));
    EXPECT_EQ(engine::Localization::Translate("no such phrase"), "no such phrase");
    EXPECT_EQ(engine::Localization::Translate("no such phrase"), "no such phrase");
    EXPECT_EQ(Log.ErrorCount(), 1u);
    // A refused language must leave the current one in force, so "ru" is still reported
    // afterwards.
    EXPECT_FALSE(engine::Localization::SetLanguage("de"));
    EXPECT_EQ(engine::Localization::Language(), "ru");
}

}  // namespace
}  // namespace peakrun::testing

namespace peakrun::testing {
namespace {

TEST_F(UiTextTest, AnUnreadableSpriteIsLoggedOnceAndDrawnAsAPlaceholder) {
    engine::Canvas* canvas = MakeCanvas();
    for (const char* name : {"A", "B"}) {
        engine::GameObject* object = MakeBox(*canvas, name, {500, 500}, {100, 100});
        // Both images name the same missing file, so one error is expected for the path, not one
        // for each image.
        object->GetComponent<engine::Image>()->SetSprite("Sprites/no-such-sprite.png");
    }
    engine::UiDrawList list;
    engine::UiBatcher::Build(list);
    EXPECT_EQ(Log.ErrorCount(), 1u);
    EXPECT_TRUE(Log.ContainsError("Sprites/no-such-sprite.png"));
    // The two quads share the placeholder texture and go out in one command. This is asserted
    // because the next line indexes the command list.
    ASSERT_EQ(list.Commands().size(), 1u);
    const engine::UiImage* image = engine::UiTextures::Get(list.Commands()[0].Texture);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->IsPlaceholder);
    EXPECT_EQ(list.QuadCount(), 2u);
}

TEST_F(UiTextTest, WorldSpaceCanvasesAreProjectedForDrawingAndTakeNoPointer) {
    engine::Canvas* label = MakeCanvas("BotLabel");
    label->SetRenderMode(engine::CanvasRenderMode::WorldSpace);
    label->GetComponent<engine::RectTransform>()->SetSizeDelta({2, 1});
    label->GetTransform().SetPosition({5, 3, 10});
    engine::GameObject* plate = MakeBox(*label, "Plate", {1, 0.5f}, {2, 1});
    (void)plate;
    Step();
    // The point matches the canvas's own world x and y, yet nothing may be hit: a world-space
    // canvas is left out of pointer raycasts.
    EXPECT_EQ(engine::EventSystem::Raycast({5, 3}).Object, nullptr);
    engine::UiDrawList list;
    // A camera that maps world x, y straight to pixels, ten per metre, and sees only ahead of it.
    engine::UiBatcher::Build(list, [](const engine::Vector3& world, engine::Vector2& screen) {
        screen = {world.x * 10.0f, world.y * 10.0f};
        // The return value says whether the point can be seen; a false drops the quad, as the
        // second build shows.
        return world.z > 0.0f;
    });
    ASSERT_EQ(list.QuadCount(), 1u);
    // The bounds start inverted so that the first vertex replaces both. The plate spans x from 4
    // to 6 m, which at ten pixels a metre gives 40 to 60.
    float minX = 1e9f, maxX = -1e9f;
    for (const engine::UiVertex& v : list.Vertices()) {
        minX = std::min(minX, v.X);
        maxX = std::max(maxX, v.X);
    }
    EXPECT_NEAR(minX, 40.0f, 1e-3f);  // the 2 m plate centred on x = 5 m
    EXPECT_NEAR(maxX, 60.0f, 1e-3f);
    label->GetTransform().SetPosition({5, 3, -10});  // behind the camera: not drawn
    engine::UiBatcher::Build(list, [](const engine::Vector3& world, engine::Vector2& screen) {
        screen = {world.x * 10.0f, world.y * 10.0f};
        return world.z > 0.0f;
    });
    EXPECT_EQ(list.QuadCount(), 0u);
}

TEST_F(UiTextTest, AGradientShadesItsRectangleFromTheFirstColourToTheSecond) {
    engine::Canvas* canvas = MakeCanvas();
    engine::GameObject* object = MakeBox<engine::UiGradient>(*canvas, "Bar", {500, 500}, {100, 100});
    auto* gradient = object->GetComponent<engine::UiGradient>();
    gradient->SetColors(engine::Color::Red(), engine::Color::Blue());
    engine::UiDrawList list;
    engine::UiBatcher::Build(list);
    // Four vertices are indexed below, so the quad has to exist first.
    ASSERT_EQ(list.QuadCount(), 1u);
    // Bottom-left, bottom-right, top-right, top-left: the second colour below, the first above.
    const std::vector<engine::UiVertex>& v = list.Vertices();
    // The expected colours go through the same packing as the vertices, which allows an exact
    // comparison.
    const std::uint32_t red = engine::UiDrawList::PackColor(engine::Color::Red());
    const std::uint32_t blue = engine::UiDrawList::PackColor(engine::Color::Blue());
    EXPECT_EQ(v[0].Rgba, blue);
    EXPECT_EQ(v[1].Rgba, blue);
    EXPECT_EQ(v[2].Rgba, red);
    EXPECT_EQ(v[3].Rgba, red);
    EXPECT_LT(v[0].Y, v[3].Y);

    // Fully transparent at both ends, it draws nothing.
    gradient->SetColors(engine::Color::Clear(), engine::Color::Clear());
    engine::UiBatcher::Build(list);
    EXPECT_EQ(list.QuadCount(), 0u);
}

}  // namespace
}  // namespace peakrun::testing
