#pragma once
// PrefsTransfer: the whole preferences store as one JSON file (the command line's `prefs export` and
// `prefs import`: a player's backup of the save, and the way to hand a prepared save to a test), and the
// save store's part of the --state-out report.
//
// File form (UTF-8, pretty-printed):
//   {"version":1,"prefs":{"<key>":{"type":"int","value":7},
//                         "<key>":{"type":"float","value":0.5},
//                         "<key>":{"type":"string","value":"..."}}}
// Floats are written in their shortest exact form; NaN and infinities as the strings "NaN", "Infinity"
// and "-Infinity". Keys are written in byte order.
//
// Both operations run on the main thread against the store engine::PlayerPrefs has open, return false
// with `error` set to one line naming the file and the reason, and log that line too.

#include <string>

namespace game {

// Writes every key of the preferences store to `file` (through a temporary file and a rename, so an
// existing file is never left half-written).
bool ExportPrefs(const std::string& file, std::string& error);

// Reads `file` and, only when all of it is valid, replaces the store's whole content with it (every
// key deleted, then every key of the file written) and checkpoints the store. A malformed file changes
// nothing.
bool ImportPrefs(const std::string& file, std::string& error);

// The save store as JSON for the state report:
//   {"Loaded":true,"IntDictionary":{...},"FloatDictionary":{...},"StringDictionary":{...},
//    "Progress":<the progress record parsed, or null>}
// with every key of each map in its order; "ProgressError" is added when a stored record is unreadable.
std::string SaveStoreStateJson();

}  // namespace game
