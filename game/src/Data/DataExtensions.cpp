/*
 * Turns the player's saved data into JSON text and back. The writing half appends straight to one
 * output string, with larger helpers built from smaller ones, while the reading half parses the
 * whole text with nlohmann and then checks types and ranges field by field. The two halves share
 * field names and number rules: a name changed in one must change in the other, or existing text
 * stops loading. A read returns a complete object or nullptr; on failure the optional error string
 * receives the place and the expected form, and on success it is left alone.
 */
#include "Data/DataExtensions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "Web/PlayerData.h"

namespace game {
namespace {

using Json = nlohmann::json;

// --- Writing --------------------------------------------------------------------------------------
// Hand-written rather than through nlohmann: every integer write saves the whole store, and building a
// JSON tree of thousands of keys first costs more than the write itself.

// Length of the well-formed UTF-8 sequence starting at s[i] (a byte >= 0x80), or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    // Bytes are compared as unsigned, because a plain char may be signed and would make values
    // from 0x80 up negative.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    // Only the second byte's range depends on the lead byte; the lead cases below narrow these
    // limits, and later bytes use the full 0x80..0xBF.
    unsigned char min2 = 0x80;
    unsigned char max2 = 0xBF;
    // Leads 0xC0 and 0xC1 could only start overlong forms, so two-byte sequences begin at 0xC2.
    // Those two, stray continuation bytes and leads above 0xF4 end in the final else.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            min2 = 0xA0;  // overlong
        } else if (lead == 0xED) {
            max2 = 0x9F;  // surrogates
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            min2 = 0x90;  // overlong
        } else if (lead == 0xF4) {
            max2 = 0x8F;  // above U+10FFFF
        }
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is rejected here, before any byte after the lead
    // is read.
    if (i + length > s.size()) {
        return 0;
    }
    if (byte(i + 1) < min2 || byte(i + 1) > max2) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// Writes s as a quoted JSON string, copying unchanged stretches in one append each. runStart marks
// the first byte not yet copied, and flush(end) copies from there up to end. For a"b the quote at
// index 1 flushes "a", the escape is added, runStart becomes 2, and the last flush adds "b". Valid
// multi-byte sequences stay in the run unescaped.
void AppendString(std::string& out, std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t runStart = 0;
    std::size_t i = 0;
    const auto flush = [&](std::size_t end) { out.append(s.data() + runStart, end - runStart); };
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (const std::size_t length = Utf8SequenceLength(s, i); length != 0) {
                i += length;
                continue;
            }
            // Only the one bad byte is replaced and scanning resumes right after it: 0xC3 followed
            // by "(" gives U+FFFD and then "(", so the readable character survives.
            flush(i);
            out.append("\xEF\xBF\xBD");  // U+FFFD, so the text stays readable
            runStart = ++i;
            continue;
        }
        flush(i);
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default: {
                const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                out.append(escaped, sizeof(escaped));
                break;
            }
        }
        runStart = ++i;
    }
    flush(i);
    out.push_back('"');
}

void AppendInt(std::string& out, std::int32_t value) {
    char buffer[16];
    // The longest value, -2147483648, takes 11 characters, so the buffer always suffices and the
    // error code needs no check.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

void AppendFloat(std::string& out, float value) {
    // JSON has no NaN or infinity. ReadFloat turns this null back into NaN, so an infinity does
    // not survive a round trip as itself.
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    char buffer[32];
    // Shortest text that reads back as the same float.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out.append(text);
    // Keeps whole numbers recognisable as floats: 3 is written as "3.0", while "1e+20" already
    // shows it by its exponent.
    if (text.find_first_of(".e") == std::string_view::npos) {
        out.append(".0");
    }
}

// The member names must stay those that ReadVector looks up, including their upper case.
void AppendVector(std::string& out, const Vector3Data& v) {
    out.append("{\"X\":");
    AppendFloat(out, v.X);
    out.append(",\"Y\":");
    AppendFloat(out, v.Y);
    out.append(",\"Z\":");
    AppendFloat(out, v.Z);
    out.push_back('}');
}

// ToDeserialized<PlayerProgress> requires all three members written here; leaving one out makes
// the text unreadable to it.
void AppendPosition(std::string& out, const PositionOnLevel& p) {
    out.append("{\"LevelIndex\":");
    AppendInt(out, p.LevelIndex);
    out.append(",\"Position\":");
    AppendVector(out, p.Position);
    out.append(",\"Rotation\":");
    AppendVector(out, p.Rotation);
    out.push_back('}');
}

void AppendWorld(std::string& out, const WorldData& w) {
    out.append("{\"PositionOnLevel\":");
    AppendPosition(out, w.PositionOnLevel);
    out.push_back('}');
}

// Writes a map as two parallel lists, where the key at position n belongs to the value at position
// n. This relies on both passes over Entries() seeing the same order, so append must not change
// the map. An empty map gives {"keys":[],"values":[]}.
template <class TValue, class AppendValue>
void AppendMap(std::string& out, const SerializableDictionary<std::string, TValue>& map, AppendValue append) {
    out.append("{\"keys\":[");
    bool first = true;
    for (const auto& entry : map.Entries()) {
        if (!first) {
            out.push_back(',');
        }
        first = false;
        AppendString(out, entry.first);
    }
    out.append("],\"values\":[");
    first = true;
    for (const auto& entry : map.Entries()) {
        if (!first) {
            out.push_back(',');
        }
        first = false;
        append(out, entry.second);
    }
    out.append("]}");
}

// --- Reading --------------------------------------------------------------------------------------

void SetError(std::string* error, std::string message) {
    // Callers that do not want a message pass null.
    if (error != nullptr) {
        *error = std::move(message);
    }
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is what a reader needs.
std::string ParseErrorText(const std::exception& e) {
    std::string text = e.what();
    if (!text.empty() && text.front() == '[') {
        // Text without the closing "] " is kept whole, so an unfamiliar message is still reported.
        if (const std::size_t end = text.find("] "); end != std::string::npos) {
            text.erase(0, end + 2);
        }
    }
    return text;
}

bool ParseJson(std::string_view text, Json& out, std::string* error) {
    try {
        // A malformed text makes parse throw before the assignment, so out keeps its former value
        // on failure. The exception stops here and callers see only false.
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const std::exception& e) {
        SetError(error, "not valid JSON: " + ParseErrorText(e));
        return false;
    }
}

bool ReadInt(const Json& value, std::int32_t& out) {
    // nlohmann's is_number_integer is also true for unsigned values, so this case must come first:
    // a huge unsigned value read as int64 could wrap to a negative one and pass the range test.
    // Here 2147483648 is refused. A number written as 3.0 is a float to the parser and matches
    // neither case.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return false;
        }
        out = static_cast<std::int32_t>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        out = static_cast<std::int32_t>(v);
        return true;
    }
    return false;
}

bool ReadFloat(const Json& value, float& out) {
    // The counterpart of AppendFloat, which writes non-finite values as null.
    if (value.is_null()) {
        out = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    return value.is_number() && DataExtensions::TryFloatFromJsonNumber(value.get<double>(), out);
}

// Reads the object called name inside parent, with path serving only for messages such as
// "WorldData.PositionOnLevel.Position.X: expected a number in float range". All three components
// are required. On failure out may already hold some of them, so the caller must discard it.
bool ReadVector(const Json& parent, const char* name, const std::string& path, Vector3Data& out,
                std::string* error) {
    const auto it = parent.find(name);
    const std::string here = path + "." + name;
    if (it == parent.end() || !it->is_object()) {
        SetError(error, here + ": expected an object with X, Y and Z");
        return false;
    }
    // The two arrays are paired by index and must keep the same order.
    float* components[] = {&out.X, &out.Y, &out.Z};
    const char* names[] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i) {
        const auto c = it->find(names[i]);
        if (c == it->end() || !ReadFloat(*c, *components[i])) {
            SetError(error, here + "." + names[i] + ": expected a number in float range");
            return false;
        }
    }
    return true;
}

// Rebuilds a map from its parallel lists, as AppendMap writes them. Both lists are gathered and
// type-checked before the map takes them, so a bad element leaves the map as it was. A missing or
// null list counts as empty; read converts one element, and valueKind completes the message when
// it fails, as in "IntDictionary.values[2]: expected a 32-bit integer".
template <class TValue, class ReadValue>
bool ReadMap(const Json& root, const char* name, SerializableDictionary<std::string, TValue>& map,
             const char* valueKind, ReadValue read, std::string* error) {
    const auto it = root.find(name);
    if (it == root.end() || it->is_null()) {
        map.Clear();  // a map the text does not mention is empty
        return true;
    }
    if (!it->is_object()) {
        SetError(error, std::string(name) + ": expected an object with \"keys\" and \"values\"");
        return false;
    }
    const auto keysIt = it->find("keys");
    const auto valuesIt = it->find("values");
    std::vector<std::string> keys;
    std::vector<TValue> values;
    if (keysIt != it->end() && !keysIt->is_null()) {
        if (!keysIt->is_array()) {
            SetError(error, std::string(name) + ".keys: expected a list of strings");
            return false;
        }
        keys.reserve(keysIt->size());
        for (std::size_t i = 0; i < keysIt->size(); ++i) {
            const Json& key = (*keysIt)[i];
            if (!key.is_string()) {
                SetError(error, std::string(name) + ".keys[" + std::to_string(i) + "]: expected a string");
                return false;
            }
            keys.push_back(key.get<std::string>());
        }
    }
    if (valuesIt != it->end() && !valuesIt->is_null()) {
        if (!valuesIt->is_array()) {
            SetError(error, std::string(name) + ".values: expected a list");
            return false;
        }
        values.reserve(valuesIt->size());
        for (std::size_t i = 0; i < valuesIt->size(); ++i) {
            TValue value{};
            if (!read((*valuesIt)[i], value)) {
                SetError(error,
                         std::string(name) + ".values[" + std::to_string(i) + "]: expected " + valueKind);
                return false;
            }
            values.push_back(std::move(value));
        }
    }
    // Taken now because keys is moved from in the call below, after which its size can no longer
    // be relied on.
    const std::size_t keyCount = keys.size();
    std::string mismatch;
    if (!map.OnAfterDeserialize(std::move(keys), std::move(values), &mismatch)) {
        SetError(error, std::string(name) + ": " + mismatch);
        return false;
    }
    // A repeated key leaves fewer entries than were listed: keys ["a","a"] give a keyCount of 2
    // but a Count() of 1. Refusing the text avoids silently losing one of the values.
    if (map.Count() != keyCount) {
        SetError(error, std::string(name) + ": a key is listed more than once");
        return false;
    }
    return true;
}

}  // namespace

Vector3Data DataExtensions::AsVectorData(const engine::Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

engine::Vector3 DataExtensions::AsEngineVector(const Vector3Data& vector) {
    return {vector.X, vector.Y, vector.Z};
}

// The vector is taken by value, so the caller's own copy keeps its height.
engine::Vector3 DataExtensions::AddY(engine::Vector3 vector, float y) {
    vector.y += y;
    return vector;
}

std::string DataExtensions::ToJson(const Vector3Data& vector) {
    std::string out;
    AppendVector(out, vector);
    return out;
}

std::string DataExtensions::ToJson(const PositionOnLevel& position) {
    std::string out;
    AppendPosition(out, position);
    return out;
}

std::string DataExtensions::ToJson(const WorldData& world) {
    std::string out;
    AppendWorld(out, world);
    return out;
}

// Only WorldData is written; a further member of PlayerProgress needs a line here and a matching
// read in ToDeserialized.
std::string DataExtensions::ToJson(const PlayerProgress& progress) {
    std::string out;
    out.append("{\"WorldData\":");
    AppendWorld(out, progress.WorldData);
    out.push_back('}');
    return out;
}

std::string DataExtensions::ToJson(const PlayerData& data) {
    std::string out;
    AppendJson(out, data);
    return out;
}

// Appends without clearing out, so a caller can reuse one buffer's capacity across saves but must
// empty it first. The three names are those ToDeserialized<PlayerData> looks up; since it treats
// an absent map as empty, a misspelt name would lose data without an error.
void DataExtensions::AppendJson(std::string& out, const PlayerData& data) {
    out.append("{\"IntDictionary\":");
    AppendMap(out, data.IntDictionary, AppendInt);
    out.append(",\"FloatDictionary\":");
    AppendMap(out, data.FloatDictionary, AppendFloat);
    out.append(",\"StringDictionary\":");
    AppendMap(out, data.StringDictionary, [](std::string& o, const std::string& s) { AppendString(o, s); });
    out.push_back('}');
}

// Gives the same text a float has inside saved data, including "null" for non-finite values.
std::string DataExtensions::FloatToJson(float value) {
    std::string out;
    AppendFloat(out, value);
    return out;
}

// Narrows a parsed double to float and returns false, leaving out untouched, when it does not fit:
// 3.5e38 and infinity are refused. NaN fails both comparisons and is refused too.
bool DataExtensions::TryFloatFromJsonNumber(double number, float& out) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // The shortest text of FLT_MAX ("3.4028235e+38") reads as a double just above it.
    constexpr double kRoundsToMax = 3.4028235677973366e+38;
    if (std::fabs(number) <= kMax) {
        out = static_cast<float>(number);
    } else if (std::fabs(number) <= kRoundsToMax) {
        // Casting a double beyond the float range is undefined, so the limit itself is cast, with
        // the sign kept: -3.4028235e+38 becomes -FLT_MAX.
        out = static_cast<float>(std::copysign(kMax, number));
    } else {
        return false;
    }
    return true;
}

template <>
std::shared_ptr<PlayerData> DataExtensions::ToDeserialized<PlayerData>(std::string_view json,
                                                                       std::string* error) {
    Json root;
    if (!ParseJson(json, root, error)) {
        return nullptr;
    }
    // Without this test a text such as [] would pass as an empty store, because nlohmann's find on
    // a non-object finds nothing and ReadMap accepts a missing map. An empty object {} does
    // succeed, with three empty maps.
    if (!root.is_object()) {
        SetError(error, "expected an object with IntDictionary, FloatDictionary and StringDictionary");
        return nullptr;
    }
    auto data = std::make_shared<PlayerData>();
    const auto readString = [](const Json& value, std::string& out) {
        if (!value.is_string()) {
            return false;
        }
        out = value.get<std::string>();
        return true;
    };
    // The || chain stops at the first map that fails, so error describes that one, and the partly
    // filled data is dropped.
    if (!ReadMap(root, "IntDictionary", data->IntDictionary, "a 32-bit integer", ReadInt, error) ||
        !ReadMap(root, "FloatDictionary", data->FloatDictionary, "a number in float range", ReadFloat,
                 error) ||
        !ReadMap(root, "StringDictionary", data->StringDictionary, "a string", readString, error)) {
        return nullptr;
    }
    return data;
}

template <>
std::shared_ptr<PlayerProgress> DataExtensions::ToDeserialized<PlayerProgress>(std::string_view json,
                                                                               std::string* error) {
    Json root;
    if (!ParseJson(json, root, error)) {
        return nullptr;
    }
    if (!root.is_object()) {
        SetError(error, "expected an object with WorldData");
        return nullptr;
    }
    // Unlike the maps of PlayerData, each level here is mandatory: a missing or null WorldData is
    // an error, not a default.
    const auto world = root.find("WorldData");
    if (world == root.end() || !world->is_object()) {
        SetError(error, "WorldData: expected an object with PositionOnLevel");
        return nullptr;
    }
    const auto position = world->find("PositionOnLevel");
    if (position == world->end() || !position->is_object()) {
        SetError(error,
                 "WorldData.PositionOnLevel: expected an object with LevelIndex, Position and Rotation");
        return nullptr;
    }
    const std::string path = "WorldData.PositionOnLevel";
    std::int32_t levelIndex = 0;
    const auto level = position->find("LevelIndex");
    if (level == position->end() || !ReadInt(*level, levelIndex)) {
        SetError(error, path + ".LevelIndex: expected a 32-bit integer");
        return nullptr;
    }
    // Both vectors are read into locals and the result is built only after the last check, so a
    // half-read position never leaves this function.
    Vector3Data at;
    Vector3Data rotation;
    if (!ReadVector(*position, "Position", path, at, error) ||
        !ReadVector(*position, "Rotation", path, rotation, error)) {
        return nullptr;
    }
    auto progress = std::make_shared<PlayerProgress>(levelIndex);
    // Replaces the whole position made by the constructor, which is why levelIndex is passed a
    // second time.
    progress->WorldData.PositionOnLevel = game::PositionOnLevel(levelIndex, at, rotation);
    return progress;
}

}  // namespace game
