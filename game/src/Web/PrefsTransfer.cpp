#include "Web/PrefsTransfer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/DataExtensions.h"
#include "Logic/SaveLoadSystem.h"
#include "Services/SaveLoad/SaveLoadService.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {
namespace {

using OrderedJson = nlohmann::ordered_json;

constexpr int kFormatVersion = 1;
// Far above any real store (tens of kilobytes); keeps a wrong file from being read whole.
constexpr std::uintmax_t kMaxImportBytes = 64u * 1024u * 1024u;

bool Fail(std::string& error, const std::string& file, const std::string& reason) {
    error = file + ": " + reason;
    engine::Debug::LogError("prefs: " + error);
    return false;
}

// A float as a double holding its shortest decimal form, so that the JSON writer prints "0.1" for 0.1f
// rather than every digit of the float's exact binary value.
double ShortestDouble(float value) {
    const std::string text = DataExtensions::FloatToJson(value);
    double shortest = value;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

OrderedJson FloatValue(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return ShortestDouble(value);
}

// Numbers for the state report: non-finite floats as null (the report is for reading, not for import).
OrderedJson ReportFloat(float value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    return ShortestDouble(value);
}

std::string Quoted(const std::string& key) {
    return OrderedJson(key).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

bool ReadWholeFile(const std::string& file, std::string& text, std::string& reason) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        reason = "cannot read it: " + ec.message();
        return false;
    }
    if (size > kMaxImportBytes) {
        reason = "it is " + std::to_string(size) + " bytes, more than a preferences file can be";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = "cannot open it";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        reason = "the read failed";
        return false;
    }
    text = std::move(buffer).str();
    return true;
}

bool ReadFloatValue(const nlohmann::json& value, float& out) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "NaN") {
            out = std::numeric_limits<float>::quiet_NaN();
        } else if (text == "Infinity") {
            out = std::numeric_limits<float>::infinity();
        } else if (text == "-Infinity") {
            out = -std::numeric_limits<float>::infinity();
        } else {
            return false;
        }
        return true;
    }
    return value.is_number() && DataExtensions::TryFloatFromJsonNumber(value.get<double>(), out);
}

bool ReadIntValue(const nlohmann::json& value, int& out) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }
    return false;
}

bool SameValue(const engine::PrefValue& a, const engine::PrefValue& b) {
    if (a.Type != b.Type) {
        return false;
    }
    switch (a.Type) {
        case engine::PrefValue::Kind::Int:
            return a.Int == b.Int;
        case engine::PrefValue::Kind::Float:
            return std::memcmp(&a.Float, &b.Float, sizeof(float)) == 0 || a.Float == b.Float ||
                   (std::isnan(a.Float) && std::isnan(b.Float));
        case engine::PrefValue::Kind::String:
            return a.String == b.String;
    }
    return false;
}

}  // namespace

bool ExportPrefs(const std::string& file, std::string& error) {
    OrderedJson prefs = OrderedJson::object();
    for (const std::string& key : engine::PlayerPrefs::Keys()) {
        const std::optional<engine::PrefValue> value = engine::PlayerPrefs::TryGet(key);
        if (!value) {
            return Fail(error, file,
                        "the preferences key " + Quoted(key) + " cannot be read back; nothing was exported");
        }
        OrderedJson entry = OrderedJson::object();
        switch (value->Type) {
            case engine::PrefValue::Kind::Int:
                entry["type"] = "int";
                entry["value"] = value->Int;
                break;
            case engine::PrefValue::Kind::Float:
                entry["type"] = "float";
                entry["value"] = FloatValue(value->Float);
                break;
            case engine::PrefValue::Kind::String:
                entry["type"] = "string";
                entry["value"] = value->String;
                break;
        }
        prefs[key] = std::move(entry);
    }
    OrderedJson root = OrderedJson::object();
    root["version"] = kFormatVersion;
    root["prefs"] = std::move(prefs);

    std::string text;
    try {
        text = root.dump(2);
    } catch (const nlohmann::json::type_error&) {
        // Text that is not UTF-8 cannot be JSON; it is written with U+FFFD in place of the bad bytes.
        text = root.dump(2, ' ', false, OrderedJson::error_handler_t::replace);
        engine::Debug::LogError("prefs: " + file +
                                ": some stored text is not UTF-8; its bad bytes are written as U+FFFD");
    }
    text.push_back('\n');

    namespace fs = std::filesystem;
    const fs::path target(file);
    fs::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return Fail(error, file, "cannot create " + temporary.string());
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return Fail(error, file, "the write failed");
        }
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return Fail(error, file, "cannot replace it: " + ec.message());
    }
    return true;
}

bool ImportPrefs(const std::string& file, std::string& error) {
    std::string text;
    std::string reason;
    if (!ReadWholeFile(file, text, reason)) {
        return Fail(error, file, reason + "; nothing was changed");
    }
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        std::string what = e.what();
        if (const std::size_t end = what.find("] ");
            !what.empty() && what.front() == '[' && end != std::string::npos) {
            what.erase(0, end + 2);
        }
        return Fail(error, file, "not valid JSON (" + what + "); nothing was changed");
    }
    const std::string unchanged = "; nothing was changed";
    if (!root.is_object()) {
        return Fail(error, file, "expected an object with \"version\" and \"prefs\"" + unchanged);
    }
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer()) {
        return Fail(error, file, "version: expected the number 1" + unchanged);
    }
    if (version->get<std::int64_t>() != kFormatVersion) {
        return Fail(error, file,
                    "version: " + version->dump() + " is not a version this game reads (1)" + unchanged);
    }
    const auto prefs = root.find("prefs");
    if (prefs == root.end() || !prefs->is_object()) {
        return Fail(error, file, "prefs: expected an object of keys" + unchanged);
    }

    std::vector<std::pair<std::string, engine::PrefValue>> values;
    values.reserve(prefs->size());
    for (auto it = prefs->begin(); it != prefs->end(); ++it) {
        const std::string where = "prefs." + Quoted(it.key());
        const nlohmann::json& entry = it.value();
        if (!entry.is_object()) {
            return Fail(error, file, where + ": expected {\"type\":...,\"value\":...}" + unchanged);
        }
        const auto type = entry.find("type");
        const auto value = entry.find("value");
        if (type == entry.end() || !type->is_string()) {
            return Fail(error, file, where + ".type: expected \"int\", \"float\" or \"string\"" + unchanged);
        }
        if (value == entry.end()) {
            return Fail(error, file, where + ".value: missing" + unchanged);
        }
        engine::PrefValue parsed;
        const std::string& kind = type->get_ref<const std::string&>();
        if (kind == "int") {
            parsed.Type = engine::PrefValue::Kind::Int;
            if (!ReadIntValue(*value, parsed.Int)) {
                return Fail(error, file, where + ".value: expected a 32-bit integer" + unchanged);
            }
        } else if (kind == "float") {
            parsed.Type = engine::PrefValue::Kind::Float;
            if (!ReadFloatValue(*value, parsed.Float)) {
                return Fail(error, file,
                            where +
                                ".value: expected a number in float range, \"NaN\", \"Infinity\" or "
                                "\"-Infinity\"" +
                                unchanged);
            }
        } else if (kind == "string") {
            parsed.Type = engine::PrefValue::Kind::String;
            if (!value->is_string()) {
                return Fail(error, file, where + ".value: expected a string" + unchanged);
            }
            parsed.String = value->get<std::string>();
        } else {
            return Fail(
                error, file,
                where + ".type: " + type->dump() + " is not \"int\", \"float\" or \"string\"" + unchanged);
        }
        values.emplace_back(it.key(), std::move(parsed));
    }

    engine::PlayerPrefs::DeleteAll();
    for (const auto& [key, value] : values) {
        switch (value.Type) {
            case engine::PrefValue::Kind::Int:
                engine::PlayerPrefs::SetInt(key, value.Int);
                break;
            case engine::PrefValue::Kind::Float:
                engine::PlayerPrefs::SetFloat(key, value.Float);
                break;
            case engine::PrefValue::Kind::String:
                engine::PlayerPrefs::SetString(key, value.String);
                break;
        }
    }
    engine::PlayerPrefs::Checkpoint();

    // The store logs its own write failures; this says that the import as a whole did not take.
    for (const auto& [key, value] : values) {
        const std::optional<engine::PrefValue> stored = engine::PlayerPrefs::TryGet(key);
        if (!stored || !SameValue(*stored, value)) {
            return Fail(error, file,
                        "the preferences store did not take " + Quoted(key) + " (see the lines above)");
        }
    }
    return true;
}

std::string SaveStoreStateJson() {
    OrderedJson root = OrderedJson::object();
    const PlayerData* data = SaveLoadSystem::Data();
    root["Loaded"] = data != nullptr;
    OrderedJson ints = OrderedJson::object();
    OrderedJson floats = OrderedJson::object();
    OrderedJson strings = OrderedJson::object();
    if (data != nullptr) {
        for (const auto& [key, value] : data->IntDictionary.Entries()) {
            ints[key] = value;
        }
        for (const auto& [key, value] : data->FloatDictionary.Entries()) {
            floats[key] = ReportFloat(value);
        }
        for (const auto& [key, value] : data->StringDictionary.Entries()) {
            strings[key] = value;
        }
    }
    root["IntDictionary"] = std::move(ints);
    root["FloatDictionary"] = std::move(floats);
    root["StringDictionary"] = std::move(strings);

    root["Progress"] = nullptr;
    if (const std::optional<std::string> text =
            SaveLoadSystem::GetString(SaveLoadService::ProgressKey, std::nullopt)) {
        std::string reason;
        if (auto progress = DataExtensions::ToDeserialized<PlayerProgress>(*text, &reason)) {
            root["Progress"] = OrderedJson::parse(DataExtensions::ToJson(*progress));
        } else {
            root["ProgressError"] = reason;
        }
    }
    return root.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace game
