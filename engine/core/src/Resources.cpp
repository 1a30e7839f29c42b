/*
 * Turns a resource path into a shared data asset or object template read from a JSON file, and
 * keeps the result so that later loads of the path get the same object. A load normalises the
 * path, looks among loaded entries, then among remembered failures, and only then reads the file,
 * parses it and builds the object. Both loaders report errors through Fail, which gives the text
 * to the caller's string or else logs it. All state sits in one process-wide cache, and UnloadAll
 * empties it so that files are read afresh.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "ContentParser.h"
#include "JsonFieldReader.h"
#include "SceneBuilder.h"
#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Failure {
    std::string Error;
    // Set only when the text goes to the log. A caller that takes the error itself leaves it
    // false, so a later caller without a string still gets it logged.
    bool Logged = false;
};

// Keys are normalised paths without ".json". Assets and templates have separate maps, so one path
// can have failed as an asset and still load as a template.
struct ResourceCache {
    std::unordered_map<std::string, std::shared_ptr<DataAsset>> Assets;
    std::unordered_map<std::string, std::shared_ptr<ObjectTemplate>> Templates;
    std::unordered_map<std::string, Failure> FailedAssets;
    std::unordered_map<std::string, Failure> FailedTemplates;
    // Data assets whose fields are being read: an asset field leading back to one of them is a loop,
    // which shared ownership could never free.
    std::unordered_set<std::string> Reading;
};

ResourceCache& Cache() {
    static ResourceCache cache;
    return cache;
}

// "Levels/Level1" and "Levels/Level1.json" name the same resource.
std::string Normalise(std::string path) {
    constexpr std::string_view kExtension = ".json";
    // Strips one extension at most: "a.json.json" becomes "a.json". A bare ".json" becomes empty,
    // which the loaders reject.
    if (path.ends_with(kExtension)) {
        path.resize(path.size() - kExtension.size());
    }
    return path;
}

std::string FileOf(const std::string& path) {
    return "Resources/" + path + ".json";
}

std::string LastSegment(const std::string& path) {
    // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so "Level1" comes back
    // whole; "Levels/Level1" gives "Level1".
    return path.substr(path.find_last_of('/') + 1);
}

// A failed load is remembered: later loads of the path fail the same way without reading the file
// again, and the error is logged once, the first time a caller does not take it itself.
template <class T>
std::shared_ptr<T> Fail(std::unordered_map<std::string, Failure>& failures, const std::string& path,
                        std::string message, std::string* error) {
    // try_emplace keeps an entry that is already there, so a caller that hits a remembered failure
    // can pass an empty message and still report the stored one.
    Failure& failure = failures.try_emplace(path, Failure{std::move(message)}).first->second;
    if (error != nullptr) {
        *error = failure.Error;
    } else if (!failure.Logged) {
        failure.Logged = true;
        Debug::LogError(failure.Error);
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<DataAsset> Resources::LoadDataAsset(const std::string& rawPath, std::string* error) {
    ResourceCache& cache = Cache();
    const std::string path = Normalise(rawPath);
    if (auto it = cache.Assets.find(path); it != cache.Assets.end()) {
        return it->second;
    }
    if (cache.FailedAssets.count(path) != 0) {
        return Fail<DataAsset>(cache.FailedAssets, path, {}, error);
    }
    const std::string file = FileOf(path);
    // With A naming B and B naming A, loading A puts A then B in Reading, and the nested request
    // for A ends here. A finished asset never gets this far, because the cache lookup above has
    // already returned it.
    if (cache.Reading.count(path) != 0) {
        // Not remembered as a failure: the asset itself may be fine, only this route to it loops.
        if (error != nullptr) {
            *error = file + ": the asset refers back to itself through its fields";
        } else {
            Debug::LogError(file + ": the asset refers back to itself through its fields");
        }
        return nullptr;
    }
    if (path.empty()) {
        return Fail<DataAsset>(cache.FailedAssets, path, "an empty resource path names no asset", error);
    }

    std::string text;
    std::string reason;
    if (!Assets::ReadText(file, text, reason)) {
        return Fail<DataAsset>(cache.FailedAssets, path, reason, error);
    }
    nlohmann::json json;
    if (!ContentParser::ParseJson(text, file, json, reason)) {
        return Fail<DataAsset>(cache.FailedAssets, path, reason, error);
    }
    auto type = json.is_object() ? json.find("type") : json.end();
    // The tests run left to right: the iterator is dereferenced only once json is known to be an
    // object that has a "type" member.
    if (!json.is_object() || type == json.end() || !type->is_string()) {
        return Fail<DataAsset>(cache.FailedAssets, path,
                               file + ": a data asset is {\"type\": \"<data asset type>\", <fields>...}",
                               error);
    }
    const std::string typeName = type->get<std::string>();
    std::shared_ptr<DataAsset> asset = TypeRegistry::CreateDataAsset(typeName);
    if (asset == nullptr) {
        return Fail<DataAsset>(cache.FailedAssets, path,
                               file + ": unknown data asset type \"" + typeName + "\"", error);
    }
    // Path and name are set before the fields are read, so they are already in place during Read.
    asset->_resourcePath = path;
    asset->_name = LastSegment(path);

    cache.Reading.insert(path);
    const bool read = JsonFieldReader::Read(*asset, typeName, json, file + ": ", nullptr, reason);
    // Erased whether or not the read worked. If the path stayed in the set after a failure, a
    // later load could be mistaken for a loop.
    Cache().Reading.erase(path);
    if (!read) {
        return Fail<DataAsset>(cache.FailedAssets, path, reason, error);
    }
    // Cached only after its fields were read in full, so a later load cannot pick up a half-filled
    // asset. The cache and all callers share this one object, and a change made through one
    // pointer shows through the others.
    cache.Assets.emplace(path, asset);
    return asset;
}

std::shared_ptr<ObjectTemplate> Resources::LoadTemplate(const std::string& rawPath, std::string* error) {
    ResourceCache& cache = Cache();
    const std::string path = Normalise(rawPath);
    if (auto it = cache.Templates.find(path); it != cache.Templates.end()) {
        return it->second;
    }
    if (cache.FailedTemplates.count(path) != 0) {
        return Fail<ObjectTemplate>(cache.FailedTemplates, path, {}, error);
    }
    if (path.empty()) {
        return Fail<ObjectTemplate>(cache.FailedTemplates, path, "an empty resource path names no template",
                                    error);
    }
    const std::string file = FileOf(path);
    std::string text;
    std::string reason;
    if (!Assets::ReadText(file, text, reason)) {
        return Fail<ObjectTemplate>(cache.FailedTemplates, path, reason, error);
    }
    auto data = std::make_shared<ObjectTemplateData>();
    // The component check relies on the parsed objects, so it runs only if parsing succeeded.
    // Whichever step fails leaves its message in reason.
    if (!ContentParser::ParseTemplate(text, file, path, *data, reason) ||
        !SceneBuilder::CheckComponentTypes(data->Objects, file, reason)) {
        return Fail<ObjectTemplate>(cache.FailedTemplates, path, reason, error);
    }
    auto loaded = std::make_shared<ObjectTemplate>(std::move(data));
    cache.Templates.emplace(path, loaded);
    return loaded;
}

// Lists the folder itself, not its subfolders, as paths without extension that the loaders accept:
// "Levels/" holding Level1.json gives "Levels/Level1". An empty folder name lists the top of
// Resources.
std::vector<std::string> Resources::ListFolder(const std::string& rawFolder) {
    std::string folder = rawFolder;
    while (!folder.empty() && folder.back() == '/') {
        folder.pop_back();
    }
    const std::string relative = folder.empty() ? std::string("Resources") : "Resources/" + folder;
    const fs::path relativePath(folder);
    const bool outside =
        relativePath.is_absolute() ||
        std::any_of(relativePath.begin(), relativePath.end(), [](const fs::path& p) { return p == ".."; });
    std::error_code ec;
    const fs::path dir = Assets::PathOf(relative);
    if (outside || !fs::is_directory(dir, ec)) {
        Debug::LogError(relative + ": no such resource folder");
        return {};
    }
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        // The comparison is case-sensitive, so a file ending in ".JSON" is not listed.
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") {
            const std::string stem = entry.path().stem().string();
            paths.push_back(folder.empty() ? stem : folder + "/" + stem);
        }
    }
    // Directory iteration has no specified order; sorting gives callers the same list on every
    // platform.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Pointers held elsewhere keep their objects alive, but the next load of the same path builds a
// new object. Clearing the failures lets a corrected file load.
void Resources::UnloadAll() {
    ResourceCache& cache = Cache();
    cache.Assets.clear();
    cache.Templates.clear();
    cache.FailedAssets.clear();
    cache.FailedTemplates.clear();
    cache.Reading.clear();
}

}  // namespace engine
