// The JSON texts of the progress record and the save store: stored saves depend on them byte for byte.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Data/DataExtensions.h"
#include "Data/PlayerProgress.h"
#include "Web/PlayerData.h"
#include "Web/SerializableDictionary.h"

using namespace game;

namespace {

// Whole floats keep their ".0" while the level index is a plain integer. The text has no spaces,
// and its field order is part of the expectation.
constexpr const char* kLevel3Record =
    R"({"WorldData":{"PositionOnLevel":{"LevelIndex":3,"Position":{"X":12.5,"Y":4.0,"Z":-7.25},)"
    R"("Rotation":{"X":0.0,"Y":90.0,"Z":0.0}}}})";

// The in-memory twin of the text above; the two must change together. Its coordinates are exact in
// binary, so records can be compared with plain equality.
PlayerProgress Level3Record() {
    PlayerProgress progress(3);
    progress.WorldData.PositionOnLevel = PositionOnLevel(3, {12.5f, 4.0f, -7.25f}, {0.0f, 90.0f, 0.0f});
    return progress;
}

// The progress record is the structured form that holds floats; reading one back through it.
float ReadBackThroughRecord(float value) {
    PlayerProgress progress(1);
    // One coordinate carries the value through writing and parsing, so callers test the real path
    // of a float in a save.
    progress.WorldData.PositionOnLevel.Position.X = value;
    auto read = DataExtensions::ToDeserialized<PlayerProgress>(DataExtensions::ToJson(progress));
    EXPECT_NE(read, nullptr);
    // A failed parse has already been reported above; returning zero lets the calling test go on
    // without dereferencing null.
    return read ? read->WorldData.PositionOnLevel.Position.X : 0.0f;
}

}  // namespace

TEST(ProgressRecordJson, WritesTheStoredFormCompactInFieldOrder) {
    EXPECT_EQ(DataExtensions::ToJson(Level3Record()), kLevel3Record);
}

// Only the level is given to the constructor, so this pins the position and rotation that a new
// record starts with.
TEST(ProgressRecordJson, NewRecordOfLevelOneSitsAtTheOrigin) {
    EXPECT_EQ(DataExtensions::ToJson(PlayerProgress(1)),
              R"({"WorldData":{"PositionOnLevel":{"LevelIndex":1,"Position":{"X":0.0,"Y":0.0,"Z":0.0},)"
              R"("Rotation":{"X":0.0,"Y":0.0,"Z":0.0}}}})");
}

TEST(ProgressRecordJson, ReadsTheStoredFormAndTheSameShapeWithSpacingAndExtraFields) {
    auto compact = DataExtensions::ToDeserialized<PlayerProgress>(kLevel3Record);
    ASSERT_NE(compact, nullptr);
    EXPECT_EQ(*compact, Level3Record());

    // Fields are matched by name, so their order is free and the unknown "Note" is skipped.
    // Integers such as 90 and 4 are accepted where floats are expected.
    auto spaced = DataExtensions::ToDeserialized<PlayerProgress>(R"( { "Note": "kept by an older build",
        "WorldData" : { "PositionOnLevel" : { "Rotation":{"Z":0,"Y":90,"X":0}, "LevelIndex" : 3,
        "Position" : {"X":12.5,"Y":4,"Z":-7.25} } } } )");
    ASSERT_NE(spaced, nullptr);
    EXPECT_EQ(*spaced, Level3Record());
}

TEST(ProgressRecordJson, UnreadableTextGivesNullAndSaysWhere) {
// These are macros because adjacent string literals join at compile time, which named constants
// cannot do. The rotation piece also closes the position, the world data and the root, so it has
// to come last.
#define kZeroPosition R"("Position":{"X":0,"Y":0,"Z":0},)"
#define kZeroRotation R"("Rotation":{"X":0,"Y":0,"Z":0}}}})"
    struct Case {
        const char* Name;
        const char* Text;
        const char* Reason;
    };
    // The cases go from broken syntax to missing fields to values that do not fit. 3000000000
    // exceeds the 32-bit maximum of 2147483647, and 1e39 exceeds the largest float, about 3.4e38;
    // both are refused, not clamped.
    const Case cases[] = {
        {"empty", "", "not valid JSON"},
        {"cut off", R"({"WorldData":{"PositionOnLevel":)", "not valid JSON"},
        {"a list", "[]", "WorldData"},
        {"no world", "{}", "WorldData"},
        {"no position", R"({"WorldData":{}})", "WorldData.PositionOnLevel"},
        {"no level", R"({"WorldData":{"PositionOnLevel":{"Position":{"X":0,"Y":0,"Z":0},)" kZeroRotation,
         "LevelIndex"},
        {"fractional level",
         R"({"WorldData":{"PositionOnLevel":{"LevelIndex":1.5,)" kZeroPosition kZeroRotation, "LevelIndex"},
        {"level beyond 32 bits",
         R"({"WorldData":{"PositionOnLevel":{"LevelIndex":3000000000,)" kZeroPosition kZeroRotation,
         "LevelIndex"},
        {"text coordinate",
         R"({"WorldData":{"PositionOnLevel":{"LevelIndex":1,"Position":{"X":"0","Y":0,"Z":0},)" kZeroRotation,
         "Position.X"},
        {"no rotation",
         R"({"WorldData":{"PositionOnLevel":{"LevelIndex":1,"Position":{"X":0,"Y":0,"Z":0}}}})", "Rotation"},
        {"coordinate beyond float",
         R"({"WorldData":{"PositionOnLevel":{"LevelIndex":1,"Position":{"X":1e39,"Y":0,"Z":0},)" kZeroRotation,
         "Position.X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string error;
        EXPECT_EQ(DataExtensions::ToDeserialized<PlayerProgress>(c.Text, &error), nullptr);
        // Only a fragment is looked for, usually the path of the offending field, so the wording
        // around it may change.
        EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
    }
#undef kZeroPosition
#undef kZeroRotation
}

TEST(SaveJsonFloats, AreWrittenShortestWithADecimalPartAndReadBackExactly) {
    struct Case {
        float Value;
        const char* Text;
    };
    // Shortest means the fewest digits that still give the same float: a third needs 0.33333334,
    // and the smallest denormal needs only 1e-45. Whole numbers gain ".0", but the exponent forms
    // 1e+20 and 1e-45 do not.
    const Case cases[] = {
        {0.1f, "0.1"},
        {4.0f, "4.0"},
        {-7.25f, "-7.25"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {90.0f, "90.0"},
        {1.0f / 3.0f, "0.33333334"},
        {123456.79f, "123456.79"},
        {16777216.0f, "16777216.0"},
        {1e20f, "1e+20"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {-std::numeric_limits<float>::max(), "-3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(DataExtensions::FloatToJson(c.Value), c.Text);
        // The bits are compared because -0.0f equals 0.0f under ==, so a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ReadBackThroughRecord(c.Value)),
                  std::bit_cast<std::uint32_t>(c.Value));
    }
}

// JSON has no notation for NaN or infinity, so both become null. The difference is lost on the
// way: negative infinity comes back as NaN.
TEST(SaveJsonFloats, NonFiniteValuesAreWrittenAsNullAndReadBackAsNaN) {
    EXPECT_EQ(DataExtensions::FloatToJson(std::numeric_limits<float>::quiet_NaN()), "null");
    EXPECT_EQ(DataExtensions::FloatToJson(std::numeric_limits<float>::infinity()), "null");
    EXPECT_TRUE(std::isnan(ReadBackThroughRecord(-std::numeric_limits<float>::infinity())));
}

// Keys and values are parallel lists paired by index, so two keys may hold the same 7. The record
// is stored as text inside text, which is why each of its quotes gains a backslash.
TEST(SaveStoreJson, WritesTheStoredFormWithTheRecordAsAnEscapedString) {
    PlayerData data;
    data.SetInt("GemsCountKey", 7);
    data.SetInt("score", 7);
    data.SetFloat("Music", 0.5f);
    data.SetString("Progress", kLevel3Record);
    EXPECT_EQ(DataExtensions::ToJson(data),
              R"({"IntDictionary":{"keys":["GemsCountKey","score"],"values":[7,7]},)"
              R"("FloatDictionary":{"keys":["Music"],"values":[0.5]},)"
              R"("StringDictionary":{"keys":["Progress"],"values":["{\"WorldData\":{\"PositionOnLevel\":)"
              R"({\"LevelIndex\":3,\"Position\":{\"X\":12.5,\"Y\":4.0,\"Z\":-7.25},)"
              R"(\"Rotation\":{\"X\":0.0,\"Y\":90.0,\"Z\":0.0}}}}"]}})");
}

// An empty map is still written with both of its lists, although a reader also accepts text that
// leaves a map out.
TEST(SaveStoreJson, EmptyStoreWritesThreeEmptyMaps) {
    EXPECT_EQ(DataExtensions::ToJson(PlayerData()),
              R"({"IntDictionary":{"keys":[],"values":[]},"FloatDictionary":{"keys":[],"values":[]},)"
              R"("StringDictionary":{"keys":[],"values":[]}})");
}

TEST(SaveStoreJson, StringsAreEscapedAndAlwaysReadBack) {
    // The written and loaded forms are listed separately because invalid UTF-8 is repaired on
    // writing, so those strings do not come back as they went in.
    struct Case {
        const char* Name;
        std::string Value;
        std::string Written;   // the JSON string as written
        std::string ReadBack;  // what a load gives
    };
    // Each byte that is not part of valid UTF-8 becomes one replacement character, EF BF BD: the
    // three-byte surrogate gives three, the cut-off pair gives two. Strings with a NUL pass their
    // length explicitly, and the stray byte's literal is split so that "b" is not read as another
    // hex digit.
    const Case cases[] = {
        {"quotes", "say \"hi\"", R"("say \"hi\"")", "say \"hi\""},
        {"backslash and slash", "a\\b/c", R"("a\\b/c")", "a\\b/c"},
        {"named controls", "\n\t\r\b\f", R"("\n\t\r\b\f")", "\n\t\r\b\f"},
        {"other controls", std::string("\x01\x1f", 2), R"("\u0001\u001f")", std::string("\x01\x1f", 2)},
        {"nul", std::string("a\0b", 3), R"("a\u0000b")", std::string("a\0b", 3)},
        {"Cyrillic passes as UTF-8", "Игрок123", "\"Игрок123\"", "Игрок123"},
        {"emoji", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\"", "\xF0\x9F\x98\x80"},
        {"stray byte",
         "a\xFF"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\"",
         "a\xEF\xBF\xBD"
         "b"},
        {"overlong slash", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\"", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"cut-off sequence at the end", "x\xE2\x82", "\"x\xEF\xBF\xBD\xEF\xBF\xBD\"",
         "x\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayerData data;
        data.SetString("k", c.Value);
        const std::string json = DataExtensions::ToJson(data);
        EXPECT_EQ(json,
                  R"({"IntDictionary":{"keys":[],"values":[]},"FloatDictionary":{"keys":[],"values":[]},)"
                  R"("StringDictionary":{"keys":["k"],"values":[)" +
                      c.Written + "]}}");
        auto read = DataExtensions::ToDeserialized<PlayerData>(json);
        ASSERT_NE(read, nullptr);
        // The fallback differs from each expected value, so a key lost in loading cannot pass for
        // a stored string.
        EXPECT_EQ(read->GetString("k", "<none>"), c.ReadBack);
    }
}

TEST(SaveStoreJson, ReadsAllThreeMapsInOrderAndKeepsOneKeyInSeveralMaps) {
    PlayerData data;
    // The smallest 32-bit integer is spelled as a subtraction because 2147483648 does not fit an
    // int before the minus sign is applied.
    data.SetInt("b", -2147483647 - 1);
    data.SetInt("a", 2147483647);
    data.SetInt("shared", 3);
    data.SetFloat("Music", 0.25f);
    data.SetString("shared", "three");
    data.SetString("empty", "");

    auto read = DataExtensions::ToDeserialized<PlayerData>(DataExtensions::ToJson(data));
    ASSERT_NE(read, nullptr);
    // The keys come back as b, a, shared: the order they were set in, not alphabetical.
    EXPECT_EQ(read->IntDictionary.Keys(), (std::vector<std::string>{"b", "a", "shared"}));
    EXPECT_EQ(read->IntDictionary.Values(), (std::vector<std::int32_t>{-2147483647 - 1, 2147483647, 3}));
    EXPECT_EQ(read->GetFloat("Music", 0.0f), 0.25f);
    // "shared" is in two maps at once, and each getter looks only in the map of its own type.
    EXPECT_EQ(read->GetInt("shared", 0), 3);
    EXPECT_EQ(read->GetString("shared", ""), "three");
    // A stored empty string is a value of its own; a missing key would have given the fallback.
    EXPECT_EQ(read->GetString("empty", "<none>"), "");
    // The saver is not part of the JSON, so a store fresh from text has none.
    EXPECT_EQ(read->Saver(), nullptr);
    EXPECT_EQ(DataExtensions::ToJson(*read), DataExtensions::ToJson(data));
}

// A map left out of the text is accepted as empty, unlike one that is present but malformed, which
// fails the whole load.
TEST(SaveStoreJson, MapsTheTextDoesNotMentionAreEmpty) {
    auto read =
        DataExtensions::ToDeserialized<PlayerData>(R"({"IntDictionary":{"keys":["x"],"values":[1]}})");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetInt("x", 0), 1);
    EXPECT_EQ(read->FloatDictionary.Count(), 0u);
    EXPECT_EQ(read->StringDictionary.Count(), 0u);
}

TEST(SaveStoreJson, UnreadableTextGivesNullAndSaysWhy) {
    struct Case {
        const char* Name;
        const char* Text;
        const char* Reason;
    };
    // One bad entry rejects the whole store, and the reason names the map, the list and the index,
    // as in "IntDictionary.values[0]". 2147483648 is one past the 32-bit maximum. Values are not
    // converted between types: "1" is no integer and 1 is no string.
    const Case cases[] = {
        {"keys and values of different length", R"({"IntDictionary":{"keys":["a","b"],"values":[1]}})",
         "IntDictionary: there are 2 keys and 1 values after deserialization. Make sure that both key and "
         "value "
         "types are serializable."},
        {"more values than keys", R"({"StringDictionary":{"keys":[],"values":["x"]}})",
         "there are 0 keys and 1 values after deserialization."},
        {"not JSON", "{\"IntDictionary\":", "not valid JSON"},
        {"trailing garbage", "{} x", "not valid JSON"},
        {"not an object", "42", "expected an object"},
        {"map not an object", R"({"FloatDictionary":[1]})", "FloatDictionary"},
        {"key not a string", R"({"IntDictionary":{"keys":[1],"values":[1]}})", "IntDictionary.keys[0]"},
        {"text as an integer", R"({"IntDictionary":{"keys":["a"],"values":["1"]}})",
         "IntDictionary.values[0]"},
        {"integer beyond 32 bits", R"({"IntDictionary":{"keys":["a"],"values":[2147483648]}})",
         "IntDictionary.values[0]"},
        {"fraction as an integer", R"({"IntDictionary":{"keys":["a"],"values":[1.5]}})",
         "IntDictionary.values[0]"},
        {"number as a string", R"({"StringDictionary":{"keys":["a"],"values":[1]}})",
         "StringDictionary.values[0]"},
        {"float beyond range", R"({"FloatDictionary":{"keys":["a"],"values":[1e39]}})",
         "FloatDictionary.values[0]"},
        {"key listed twice", R"({"IntDictionary":{"keys":["a","a"],"values":[1,2]}})", "more than once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string error;
        EXPECT_EQ(DataExtensions::ToDeserialized<PlayerData>(c.Text, &error), nullptr);
        EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
    }
}

TEST(SerializableDictionary, EnumeratesInInsertionOrderAndKeepsAPlaceOnReplaceAndRemove) {
    SerializableDictionary<std::string, int> map;
    map.Set("c", 1);
    map.Set("a", 2);
    map.Set("b", 3);
    // Setting an existing key changes its value in place: "a" goes from 2 to 20 and stays second.
    map.Set("a", 20);
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(map.Values(), (std::vector<int>{1, 20, 3}));

    EXPECT_TRUE(map.Remove("c"));
    // Removing a key that is already gone changes nothing and reports false.
    EXPECT_FALSE(map.Remove("c"));
    // The new key goes to the end and does not take the place "c" left free.
    map.Set("d", 4);
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "b", "d"}));
    // Removing "c" moved "b" from the third place to the second, so lookup by key must follow the
    // shift.
    ASSERT_NE(map.Find("b"), nullptr);
    EXPECT_EQ(*map.Find("b"), 3);
    EXPECT_EQ(map.Find("c"), nullptr);
}

TEST(SerializableDictionary, RebuildsFromTheListsOrFailsWithTheCountsWhenTheyDiffer) {
    SerializableDictionary<std::string, int> map;
    // This entry must vanish below, as a rebuild replaces the contents instead of adding to them.
    map.Set("old", 1);
    ASSERT_TRUE(map.OnAfterDeserialize({"x", "y"}, {7, 8}));
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(map.Values(), (std::vector<int>{7, 8}));

    std::string error;
    // Two keys against one value is refused. The message has no map name here; the store's own
    // errors put it in front, as in "IntDictionary: there are 2 keys".
    EXPECT_FALSE(map.OnAfterDeserialize({"a", "b"}, {1}, &error));
    EXPECT_EQ(
        error,
        "there are 2 keys and 1 values after deserialization. Make sure that both key and value types are "
        "serializable.");
    // A failed rebuild leaves the map empty: neither the earlier x and y nor a partial pair
    // remains.
    EXPECT_EQ(map.Count(), 0u);
}

TEST(DataExtensionsVectors, ConvertBothWaysAndAddHeight) {
    // These components are exact in binary, so the results can be compared without a tolerance.
    const Vector3Data data = DataExtensions::AsVectorData(engine::Vector3(1.5f, -2.0f, 3.25f));
    EXPECT_EQ(data, Vector3Data(1.5f, -2.0f, 3.25f));
    const engine::Vector3 back = DataExtensions::AsEngineVector(data);
    EXPECT_EQ(back.x, 1.5f);
    EXPECT_EQ(back.y, -2.0f);
    EXPECT_EQ(back.z, 3.25f);
    // Only the height changes: -2.0 plus 0.5 gives -1.5, while x and z pass through.
    const engine::Vector3 raised = DataExtensions::AddY(back, 0.5f);
    EXPECT_EQ(raised.x, 1.5f);
    EXPECT_EQ(raised.y, -1.5f);
    EXPECT_EQ(raised.z, 3.25f);
}
