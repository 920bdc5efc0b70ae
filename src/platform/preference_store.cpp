/*
 * Keeps settings in a map in memory and mirrors them to a JSON file. A setter edits the map under
 * `valuesMutex`, marks it unsaved and wakes a writer thread, which waits briefly and calls Flush.
 * Flush copies the map under that lock and writes the copy without it, so the disk does not hold
 * up a setter. The owner and the destructor flush directly too, so `fileMutex` lets only one write
 * run at a time.
 */
#include "platform/preference_store.h"

#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>
#include <variant>

#include "base/core/log.h"
#include "base/files/safe_files.h"

namespace Rungs {
namespace {

using Value = std::variant<std::string, int, float>;
using Values = std::map<std::string, Value, std::less<>>;

/// Long enough to gather the changes of one action into one write.
constexpr std::chrono::milliseconds kWriteDelay{250};

Values Parse(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the same check.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) throw FormatError("it is not a JSON object");
    Values values;
    for (const auto& [key, value] : root.items()) {
        // An integer must survive the narrowing: 3000000000 does not come back equal from an int,
        // so it is refused, and the whole file with it.
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
            values[key] = value.get<int>();
        } else if (value.is_number_float() && std::isfinite(value.get<float>())) {
            values[key] = value.get<float>();
        } else {
            throw FormatError("a value is neither a text nor a 32-bit number");
        }
    }
    return values;
}

std::string Serialize(const Values& values) {
    auto root = nlohmann::json::object();
    for (const auto& [key, value] : values)
        root[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw and stop the save.
    return root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace

class PreferenceStore::State {
public:
    State(FileSystem& files, Path path) : files(files), file(std::move(path)) {
        try {
            if (const auto text = files.Read(file)) values = Parse(*text);
        } catch (const Error& error) {
            Log::Warning("The preferences in " + file.string() + " cannot be used: " + error.what());
            // Stays set if setting the file aside throws, so that Flush tries again before it
            // writes over the file.
            holdsUnreadFile = true;
            Guarded([this] { SetUnreadFileAside(); });
        }
    }

    ~State() {
        // Assigning an empty thread stops and joins the old one. The writer leaves without saving,
        // so the last Flush must come after it.
        writer = {};
        Flush();
    }

    /// Needs no lock: only the main thread changes the values.
    const Value* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        // `get_if` gives null both for a null pointer and for another type, so one test covers an
        // absent key and a wrong kind.
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : fallback;
    }

    void Set(std::string_view key, Value value) {
        // An unchanged value costs no write. The int 1 and the float 1 count as different, since
        // the variant also compares which type it holds.
        if (const Value* old = Find(key); old && *old == value) return;
        Change([&](Values& all) { all.insert_or_assign(std::string(key), std::move(value)); });
    }

    template <class Edit>
    void Change(Edit edit) {
        const std::lock_guard lock(valuesMutex);
        edit(values);
        unsaved = true;
        // Started by the first change, so a store that is only read has no thread.
        if (!writer.joinable())
            writer = std::jthread([this](const std::stop_token& stop) { WriteChanges(stop); });
        changed.notify_one();
    }

    bool Flush() {
        const std::lock_guard writing(fileMutex);
        std::unique_lock lock(valuesMutex);
        // Cleared before the write, so that a change made meanwhile sets it again and is not lost.
        // If a write on the other thread has just failed, the flag is set once more and this call
        // tries again.
        if (!std::exchange(unsaved, false)) return true;
        const Values snapshot = values;
        lock.unlock();

        try {
            SetUnreadFileAside();
            CreateFolders(files, file.parent_path());
            ReplaceFile(files, file, Serialize(snapshot));
            failing = false;
        } catch (const Error& error) {
            if (!std::exchange(failing, true))
                Log::Error(std::string("Cannot save the preferences: ") + error.what());
            lock.lock();
            unsaved = true;
            changed.notify_one();
        }
        return !failing;
    }

private:
    void SetUnreadFileAside() {
        if (holdsUnreadFile && files.Exists(file)) SetAside(files, file);
        holdsUnreadFile = false;
    }

    void WriteChanges(const std::stop_token& stop) {
        while (true) {
            std::unique_lock lock(valuesMutex);
            changed.wait(lock, stop, [this] { return unsaved; });
            // The predicate is always false, so further changes do not cut the wait short: edits
            // at 0 and 100 ms go out in one write after about 250 ms.
            changed.wait_for(lock, stop, kWriteDelay, [] { return false; });
            if (stop.stop_requested()) return;
            // Flush locks `fileMutex` and then this mutex, so it must be free by now.
            lock.unlock();
            Flush();
        }
    }

    FileSystem& files;
    const Path file;

    std::mutex valuesMutex;
    std::condition_variable_any changed;
    Values values;
    bool unsaved = false;

    /// Taken before `valuesMutex`.
    std::mutex fileMutex;
    bool holdsUnreadFile = false;
    /// A disk that stays full is reported once.
    bool failing = false;

    std::jthread writer;
};

PreferenceStore::PreferenceStore(FileSystem& files, const Path& dataFolder)
    : state(std::make_unique<State>(files, dataFolder / "Preferences/preferences.json")) {}

PreferenceStore::~PreferenceStore() = default;

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return state->Get(key, std::string(fallback));
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    return state->Get(key, fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return state->Get(key, fallback);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    state->Set(key, std::string(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    state->Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN; they would be written as null, and Parse would then refuse the
    // whole file.
    if (!std::isfinite(value)) throw ArgumentError("A preference must be a finite number");
    state->Set(key, value);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return state->Find(key) != nullptr;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    // The check spares a needless write and keeps `erase` from being given the end iterator.
    if (HasKey(key)) state->Change([&](Values& all) { all.erase(all.find(key)); });
}

void PreferenceStore::DeleteAll() {
    state->Change([](Values& all) { all.clear(); });
}

bool PreferenceStore::Flush() {
    return state->Flush();
}

}  // namespace Rungs
