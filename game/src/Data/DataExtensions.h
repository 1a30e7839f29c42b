#pragma once
// DataExtensions: conversions around the saved records: engine vectors to and from their plain copies,
// and the JSON text of the records.
//
// JSON written here is compact (no spaces), with fields in declaration order, integers as plain JSON
// integers and floats in the shortest text that reads back as the same 32-bit float, always with a
// decimal part or an exponent ("4.0", "0.1", "-7.25", "1e+20"). NaN and infinities have no JSON form and
// are written as null, which reads back as NaN. Strings are escaped as JSON requires (quote, backslash,
// control characters); other UTF-8 passes through unchanged, and bytes that are not UTF-8 are written as
// U+FFFD, so whatever is written can always be read back. Stored saves depend on these texts: change
// them only together with a reader for the old form.
//
// Reading (ToDeserialized<T>) accepts the same shapes, with any spacing and extra fields ignored. It
// never throws: text that is not that shape gives null and, when `error` is given, one line saying
// where and why. Defined for PlayerProgress and PlayerData.

#include <memory>
#include <string>
#include <string_view>

#include "Data/PlayerProgress.h"
#include "Data/PositionOnLevel.h"
#include "Data/Vector3Data.h"
#include "Data/WorldData.h"
#include "engine/core/Vector3.h"

namespace game {

class PlayerData;

class DataExtensions {
public:
    static Vector3Data AsVectorData(const engine::Vector3& vector);
    static engine::Vector3 AsEngineVector(const Vector3Data& vector);
    // The vector with `y` added to its vertical component.
    static engine::Vector3 AddY(engine::Vector3 vector, float y);

    static std::string ToJson(const Vector3Data& vector);
    static std::string ToJson(const PositionOnLevel& position);
    static std::string ToJson(const WorldData& world);
    static std::string ToJson(const PlayerProgress& progress);
    static std::string ToJson(const PlayerData& data);
    // Appends the store's JSON to `out`, so a caller that saves often can reuse one buffer.
    static void AppendJson(std::string& out, const PlayerData& data);

    // A float as this file writes it (see above).
    static std::string FloatToJson(float value);
    // A JSON number read as a float: within float range it rounds to the nearest float; just past
    // FLT_MAX, up to the double that FLT_MAX's shortest text ("3.4028235e+38") reads as, it is FLT_MAX
    // (with its sign). Anything larger gives false and leaves `out` as it was.
    static bool TryFloatFromJsonNumber(double number, float& out);

    template <class T>
    static std::shared_ptr<T> ToDeserialized(std::string_view json, std::string* error = nullptr);
};

// The store comes back without a saver: whoever installs it sets one.
template <>
std::shared_ptr<PlayerData> DataExtensions::ToDeserialized<PlayerData>(std::string_view json,
                                                                       std::string* error);
template <>
std::shared_ptr<PlayerProgress> DataExtensions::ToDeserialized<PlayerProgress>(std::string_view json,
                                                                               std::string* error);

}  // namespace game
