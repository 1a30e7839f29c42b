#pragma once
// SerializableDictionary<TKey, TValue>: a dictionary with unique keys that enumerates in insertion
// order, and whose serialised form is two parallel lists, `keys` and `values` (the i-th value belongs
// to the i-th key): {"keys":[...],"values":[...]}.
//
// The entries are kept in one insertion-ordered vector with a hash index beside it, so lookups and
// writes are O(1) and the serialiser walks the entries directly (a save writes the whole store on every
// integer write). Replacing a value keeps the key's place; removing a key closes the gap, so the order
// of the others is kept (O(n), rare).
//
// Keys() and Values() are the two lists as they are rebuilt before serialisation; OnAfterDeserialize()
// rebuilds the dictionary from the lists read back.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    std::size_t Count() const { return _entries.size(); }
    bool ContainsKey(const TKey& key) const { return _index.find(key) != _index.end(); }

    // The value under `key`, or null; the pointer is valid until the next write or removal.
    const TValue* Find(const TKey& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }

    // Adds the pair, or replaces the value of a key already present (keeping its place).
    void Set(const TKey& key, TValue value) {
        auto it = _index.find(key);
        if (it != _index.end()) {
            _entries[it->second].second = std::move(value);
            return;
        }
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(value));
    }

    // Whether the key was there.
    bool Remove(const TKey& key) {
        auto it = _index.find(key);
        if (it == _index.end()) {
            return false;
        }
        const std::size_t at = it->second;
        _index.erase(it);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < _entries.size(); ++i) {
            _index[_entries[i].first] = i;
        }
        return true;
    }

    void Clear() {
        _entries.clear();
        _index.clear();
    }

    // Every entry in enumeration order.
    const std::vector<Entry>& Entries() const { return _entries; }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(_entries.size());
        for (const Entry& entry : _entries) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(_entries.size());
        for (const Entry& entry : _entries) {
            values.push_back(entry.second);
        }
        return values;
    }

    // Clears the dictionary, then adds key i with value i in list order (a key listed twice keeps its
    // first place and its last value). When the lists differ in length nothing is added, `error` gets
    // the message below and false comes back.
    bool OnAfterDeserialize(std::vector<TKey> keys, std::vector<TValue> values,
                            std::string* error = nullptr) {
        Clear();
        if (keys.size() != values.size()) {
            if (error != nullptr) {
                *error = MismatchMessage(keys.size(), values.size());
            }
            return false;
        }
        _entries.reserve(keys.size());
        _index.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            Set(std::move(keys[i]), std::move(values[i]));
        }
        return true;
    }

    static std::string MismatchMessage(std::size_t keyCount, std::size_t valueCount) {
        return "there are " + std::to_string(keyCount) + " keys and " + std::to_string(valueCount) +
               " values after deserialization. Make sure that both key and value types are serializable.";
    }

private:
    std::vector<Entry> _entries;
    std::unordered_map<TKey, std::size_t> _index;
};

}  // namespace game
