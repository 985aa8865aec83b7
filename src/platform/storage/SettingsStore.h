#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/amf/Value.h"

namespace platform {

// The runtime's local key-value stores: named records of amf::Values kept on the device between
// runs.
//
// One object per name for the life of the process: opening a name again gives the same store,
// with the writes not yet flushed. A store is read from disk when its name is first opened. Its
// file is "<name>.sol" in the "settings" folder of the application-storage root, written whole by
// flush() with an atomic replace (temporary file, fsync, rename), so a crash at any moment leaves
// either the old or the new content. The file holds "VSO1", the payload's length and CRC-32 (both
// big-endian 32 bits), then the AMF3 encoding of the store's properties as one anonymous object.
//
// A file that cannot be read (bad header, checksum or AMF3) gives an empty store and loadError()
// says why; the file is left as it is until the next flush, which first moves it aside to
// "<name>.sol.corrupt" so that nothing stored is lost without a trace.
class SettingsStore {
public:
    enum class FlushStatus {
        Flushed,
        // The runtime's answer while it asks the user for more room; the desktop store never
        // gives it, but callers handle it as the runtime's callers do.
        Pending,
        Failed,
    };
    struct FlushResult {
        FlushStatus status = FlushStatus::Flushed;
        std::string error; // why it failed
        [[nodiscard]] bool ok() const noexcept { return status == FlushStatus::Flushed; }
        // The runtime's strings: "flushed", "pending" or "failed".
        [[nodiscard]] const char* toString() const noexcept;
    };

    // The store of that name (created empty when there is none), or null for an invalid name.
    [[nodiscard]] static std::shared_ptr<SettingsStore> open(std::string_view name);
    // 1 to 200 bytes, none of them a control character, white space or one of ~ % & \ ; : " ' , < > ? # /
    // (the runtime's refused characters, and "/", which would make folders). Names must not start
    // with a dot.
    [[nodiscard]] static bool isValidName(std::string_view name);
    // Forgets every open store, as a new process would (tests). Unflushed writes are dropped.
    static void closeAll();

    ~SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    // The properties: an anonymous object. The handle shares the store's object, so writes through
    // it are writes to the store (flushed by flush()).
    [[nodiscard]] amf::Value data() const { return data_; }
    [[nodiscard]] amf::Value get(std::string_view key) const { return data_.get(key); }
    [[nodiscard]] bool has(std::string_view key) const { return data_.has(key); }
    void set(std::string_view key, amf::Value value) { data_.set(key, std::move(value)); }
    bool remove(std::string_view key) { return data_.remove(key); }
    // Deletes every property (in memory; flush() writes the empty store).
    void clear();

    FlushResult flush();
    // Why the file could not be read when the store was opened; empty when it could (or there was
    // none).
    [[nodiscard]] const std::string& loadError() const noexcept { return loadError_; }
    [[nodiscard]] const std::filesystem::path& file() const noexcept { return file_; }

private:
    SettingsStore(std::string name, std::filesystem::path file);
    void load();

    std::string name_;
    std::filesystem::path file_;
    amf::Value data_;
    std::string loadError_;
    bool keepAside_ = false; // the file on disk is unreadable: move it aside before replacing it
};

} // namespace platform
