/*
 * Plays a store from a script and remembers completed purchases in a ledger file. Purchase and
 * RequestPurchases only queue entries; Poll gives them a due time and reports the front one when
 * it is reached. A purchase that completes is written to the ledger first and turns into a failure
 * if the write does not succeed. Both readers parse into a local value and hand it over at the
 * end, so a refused file leaves the caller's data as it was.
 */
#include "engine/platform/SimulatedStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Debug.h"

namespace engine {
namespace {

bool ReadText(const std::string& file, std::string& text, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open \"" + file + "\"";
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool ReadIdList(const nlohmann::json& value, const std::string& file, const char* field,
                std::vector<std::string>& ids, std::string& error) {
    if (!value.is_array()) {
        error = "\"" + file + "\": \"" + field + "\" must be a list of product ids";
        return false;
    }
    for (const nlohmann::json& id : value) {
        if (!id.is_string() || id.get<std::string>().empty()) {
            error = "\"" + file + "\": \"" + field + "\" holds an entry that is not a product id";
            return false;
        }
        ids.push_back(id.get<std::string>());
    }
    return true;
}

}  // namespace

SimulatedStore::SimulatedStore(Script script, std::string ledgerFile)
    : _script(std::move(script)), _ledgerFile(std::move(ledgerFile)) {
    // The scripted list stands unless a readable ledger is found below. A ledger that exists but
    // holds no purchases still replaces it.
    _held = _script.Listed;
    if (_ledgerFile.empty()) {
        return;
    }
    std::vector<std::string> ledger;
    bool found = false;
    std::string error;
    if (!ReadLedger(_ledgerFile, ledger, found, error)) {
        // The ledger stands for the store's own records: a damaged one is reported and left as it is,
        // and this run works from the script alone without overwriting it.
        Debug::LogError("SimulatedStore: " + error + "; the purchases it held are not listed this run");
        // With the name cleared, WriteLedger succeeds without touching the disk, so purchases
        // still complete but are held in memory only.
        _ledgerFile.clear();
        return;
    }
    if (found) {
        _held = std::move(ledger);
    }
}

bool SimulatedStore::ReadScript(const std::string& file, Script& script, std::string& error) {
    std::string text;
    if (!ReadText(file, text, error)) {
        return false;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        if (!json.is_object()) {
            error = "\"" + file + "\" must hold a JSON object";
            return false;
        }
        // Fields absent from the file keep the defaults of this fresh Script.
        Script read;
        if (auto listed = json.find("listed"); listed != json.end() &&
                                               !ReadIdList(*listed, file, "listed", read.Listed, error)) {
            return false;
        }
        if (auto outcomes = json.find("outcomes"); outcomes != json.end()) {
            if (!outcomes->is_array()) {
                error = "\"" + file + "\": \"outcomes\" must be a list of \"ok\" and \"cancel\"";
                return false;
            }
            for (const nlohmann::json& outcome : *outcomes) {
                // An entry that is not a string equals neither word, so it is refused here as
                // well.
                if (outcome != "ok" && outcome != "cancel") {
                    error = "\"" + file + "\": an outcome is " + outcome.dump() + ", expected \"ok\" or \"cancel\"";
                    return false;
                }
                read.Outcomes.push_back(outcome == "ok");
            }
        }
        if (auto delay = json.find("delaySeconds"); delay != json.end()) {
            // The type is tested first because get throws on a value that is not a number. Both
            // ends are accepted: 0 makes a report due in the Poll that first sees it.
            if (!delay->is_number() || delay->get<double>() < 0.0 || delay->get<double>() > 3600.0) {
                error = "\"" + file + "\": \"delaySeconds\" must be a number from 0 to 3600";
                return false;
            }
            read.DelaySeconds = delay->get<double>();
        }
        script = std::move(read);
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = "\"" + file + "\" is not valid JSON (" + e.what() + ")";
        return false;
    }
}

bool SimulatedStore::ReadLedger(const std::string& file, std::vector<std::string>& held, bool& found,
                                std::string& error) {
    std::error_code ec;
    found = std::filesystem::exists(file, ec);
    // A first run has no ledger yet: held stays untouched and found tells the caller so.
    if (!found) {
        return true;
    }
    std::string text;
    if (!ReadText(file, text, error)) {
        return false;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        const auto counts = json.is_object() ? json.find("held") : json.end();
        if (counts == json.end() || !counts->is_object()) {
            error = "\"" + file + "\" is not a store ledger ({\"held\": {\"product id\": count, ...}})";
            return false;
        }
        std::vector<std::string> read;
        // Counts are expanded into one entry per purchase: {"gems_50": 2} gives gems_50 twice. The
        // order of purchase is not kept across runs, as the products come back sorted by id: b, a,
        // b is listed as a, b, b next time.
        for (const auto& [id, count] : counts->items()) {
            // The upper limit bounds how many strings a single product can expand into.
            if (id.empty() || !count.is_number_integer() || count.get<long long>() < 0 ||
                count.get<long long>() > 1000000) {
                error = "\"" + file + "\": the count of \"" + id + "\" is not a number of purchases";
                return false;
            }
            read.insert(read.end(), static_cast<std::size_t>(count.get<long long>()), id);
        }
        held = std::move(read);
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = "\"" + file + "\" is not valid JSON (" + e.what() + ")";
        return false;
    }
}

void SimulatedStore::Purchase(const std::string& productId) {
    NoteStarted(productId);
    // The outcome is fixed at the start of the purchase, not when it is reported. With outcomes
    // ok, cancel the second purchase fails, and the third and later ones complete.
    const bool completes = _nextOutcome < _script.Outcomes.size() ? _script.Outcomes[_nextOutcome] : true;
    ++_nextOutcome;
    _pending.push_back(Pending{Pending::Kind::Purchase, productId, completes});
}

void SimulatedStore::RequestPurchases() {
    // Goes through the same queue as purchases, so a listing asked for after a purchase also
    // includes that purchase if it completes.
    _pending.push_back(Pending{Pending::Kind::Listing, {}, true});
}

void SimulatedStore::Poll(double realTime) {
    for (Pending& pending : _pending) {
        // A negative time marks an entry not yet seen by Poll, as Purchase has no clock. With a
        // delay of 0.5, an entry first seen at 10.0 is due at 10.5 and reported by the first Poll
        // at or after that.
        if (pending.DueAt < 0.0) {
            pending.DueAt = realTime + _script.DelaySeconds;
        }
    }
    // One report a frame keeps them in order even when a handler starts another purchase.
    if (_pending.empty() || _pending.front().DueAt > realTime) {
        return;
    }
    // Taken out of the queue before any event fires, because handlers may add entries to it.
    Pending due = std::move(_pending.front());
    _pending.pop_front();
    if (due.What == Pending::Kind::Listing) {
        // The whole list goes out in this one Poll, from a copy that stays fixed while handlers
        // run.
        const std::vector<std::string> held = _held;
        for (const std::string& id : held) {
            PurchaseListed.Invoke(id);
        }
        return;
    }
    if (!due.Completes) {
        PurchaseFailed.Invoke(due.ProductId);
        return;
    }
    _held.push_back(due.ProductId);
    if (!WriteLedger()) {
        // Undoes the addition so that the held list matches the ledger, which still has its old
        // content.
        _held.pop_back();
        PurchaseFailed.Invoke(due.ProductId);
        return;
    }
    PurchaseSucceeded.Invoke(due.ProductId);
}

bool SimulatedStore::WriteLedger() {
    if (_ledgerFile.empty()) {
        return true;
    }
    // Writing beside the ledger and renaming at the end means a failed write never leaves a
    // half-written ledger under the real name.
    const std::string temporary = _ledgerFile + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        std::map<std::string, int> counts;
        for (const std::string& id : _held) {
            ++counts[id];
        }
        out << nlohmann::json{{"held", counts}}.dump();
        // Closing flushes the buffered text, so the check below also sees errors that appear only
        // then, besides a failed open. The file must be closed before the rename.
        out.close();
        if (!out) {
            Debug::LogError("SimulatedStore: cannot write the ledger \"" + temporary + "\"; the purchase fails");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, _ledgerFile, ec);
    if (ec) {
        Debug::LogError("SimulatedStore: cannot replace the ledger \"" + _ledgerFile + "\": " + ec.message() +
                        "; the purchase fails");
        return false;
    }
    return true;
}

}  // namespace engine
