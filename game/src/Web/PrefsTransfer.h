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

// Writes every key of the preferences store to `file`. A regular file (or a new one) is replaced
// through a temporary file beside it and a rename, so it is never left half-written; a symbolic link
// is written through (its target is replaced, the link stays); a device or a pipe is written in place.
// The preferences store itself (or its log) and a folder are refused.
bool ExportPrefs(const std::string& file, std::string& error);

// Reads `file` and, only when all of it is valid, including a save store under "PlayerProgressLoader"
// that the game's own reader accepts (and its progress record), keeps a copy of the current save in
// the data folder ("prefs-before-import-backup-<time>.json", importable again; see SaveBackups) and
// replaces the store's whole content with the file's in one transaction, then checkpoints. Anything
// that fails, a kill included, leaves either the old save or the new one, never a mix or nothing.
bool ImportPrefs(const std::string& file, std::string& error);
// The same for text already read; `file` names it in messages.
bool ImportPrefsText(const std::string& text, const std::string& file, std::string& error);

// The save store as JSON for the state report:
//   {"Loaded":true,"IntDictionary":{...},"FloatDictionary":{...},"StringDictionary":{...},
//    "Progress":<the progress record parsed, or null>}
// with every key of each map in its order; "ProgressError" is added when a stored record is unreadable.
std::string SaveStoreStateJson();

}  // namespace game
