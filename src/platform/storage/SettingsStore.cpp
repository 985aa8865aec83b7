/*
 * Keeps named settings stores in memory, each backed by one checksummed file. open() hands out one
 * shared object per name from a registry and loads the file the first time; changes stay in memory
 * until flush() writes the whole store anew. A file is a 12-byte header (magic, payload length,
 * CRC-32) followed by the data object in AMF3. If the file cannot be read, the store starts empty
 * and the next flush() moves that file aside before writing.
 */
#include "platform/storage/SettingsStore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/amf/Amf3Reader.h"
#include "platform/amf/Amf3Writer.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"
#include "platform/storage/FileStore.h"

namespace platform {

namespace {

constexpr std::uint8_t kMagic[4] = {'V', 'S', 'O', '1'};
constexpr std::size_t kHeaderSize = 12;
// With ".sol" and ".corrupt" added, a 200-byte name makes 212 bytes, within the 255 that common
// Linux file systems allow.
constexpr std::size_t kMaxNameBytes = 200;

// The first call also registers closeAll() with ProcessReset, so the reset is in place before a
// store can be added.
std::map<std::string, std::shared_ptr<SettingsStore>, std::less<>>& registry() {
    static std::map<std::string, std::shared_ptr<SettingsStore>, std::less<>> stores;
    [[maybe_unused]] static const bool tracked = ProcessReset::track(
        "platform::SettingsStore", [] { SettingsStore::closeAll(); }, ProcessReset::Scope::Process);
    return stores;
}

// The common reflected CRC-32, one table lookup per byte; the ASCII text "123456789" gives
// 0xCBF43926. Changing it would make load() reject the files already written.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// Highest byte first, whatever the machine's own order: 258 becomes 00 00 01 02, which getU32()
// reads back.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> s));
    }
}

std::uint32_t getU32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

std::filesystem::path settingsFolder() {
    return FileStore::instance().root(FileRoot::Storage) / "settings";
}

} // namespace

const char* SettingsStore::FlushResult::toString() const noexcept {
    switch (status) {
    case FlushStatus::Flushed:
        return "flushed";
    case FlushStatus::Pending:
        return "pending";
    default:
        return "failed";
    }
}

// The name becomes a file name, so slashes and a leading dot are refused, which rules out
// subfolders and "..". Spaces and control characters fail too, while bytes from 0x80 up pass, so
// UTF-8 names work.
bool SettingsStore::isValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameBytes || name.front() == '.') {
        return false;
    }
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x21 || u == 0x7F) {
            return false;
        }
        switch (c) {
        case '~':
        case '%':
        case '&':
        case '\\':
        case ';':
        case ':':
        case '"':
        case '\'':
        case ',':
        case '<':
        case '>':
        case '?':
        case '#':
        case '/':
            return false;
        default:
            break;
        }
    }
    return true;
}

std::shared_ptr<SettingsStore> SettingsStore::open(std::string_view name) {
    if (!isValidName(name)) {
        return nullptr;
    }
    auto& stores = registry();
    if (auto it = stores.find(name); it != stores.end()) {
        return it->second;
    }
    auto file = FileStore::confine(settingsFolder(), std::string(name) + ".sol");
    if (!file) {
        return nullptr; // a link in the way points outside the storage folder
    }
    std::shared_ptr<SettingsStore> store(new SettingsStore(std::string(name), *file));
    // An unreadable file does not fail open(): the caller gets an empty store with loadError_ set.
    store->load();
    stores.emplace(std::string(name), store);
    return store;
}

// Drops the registry's references and does not call flush(). A store that someone still holds
// lives on, and a later open() of that name loads a second object.
void SettingsStore::closeAll() {
    registry().clear();
}

SettingsStore::SettingsStore(std::string name, std::filesystem::path file)
    : name_(std::move(name)), file_(std::move(file)), data_(amf::Value::object()) {}

void SettingsStore::clear() {
    for (const auto& key : data_.keys()) {
        data_.remove(key);
    }
}

void SettingsStore::load() {
    FileStore& files = FileStore::instance();
    // Temporary files of a process that died while flushing this store: their content never
    // replaced the store, so they hold nothing anyone has read back.
    const std::string tempPrefix = file_.filename().string() + ".tmp-";
    for (const auto& entry : files.list(file_.parent_path())) {
        if (!entry.isDirectory && entry.path.filename().string().starts_with(tempPrefix)) {
            files.removeRecursive(entry.path);
        }
    }
    if (!files.exists(file_)) {
        return;
    }
    std::string problem;
    try {
        std::vector<std::uint8_t> bytes = files.readBytes(file_.string());
        // The size check comes first because the magic and both header fields are read from the
        // first 12 bytes. A 20-byte file must then state a length of 8.
        if (bytes.size() < kHeaderSize || !std::equal(kMagic, kMagic + 4, bytes.begin())) {
            problem = "not a settings file";
        } else if (getU32(bytes.data() + 4) != bytes.size() - kHeaderSize) {
            problem = "length " + std::to_string(getU32(bytes.data() + 4)) + " in the header, " +
                      std::to_string(bytes.size() - kHeaderSize) + " bytes in the file";
        } else if (getU32(bytes.data() + 8) !=
                   crc32(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize)) {
            problem = "checksum mismatch";
        } else {
            std::vector<std::uint8_t> payload(bytes.begin() + kHeaderSize, bytes.end());
            amf::Value v = amf::Amf3Reader::decode(payload);
            if (!v.isObject()) {
                problem = std::string("content is ") + amf::kindName(v.kind()) + ", not an object";
            } else {
                data_ = v;
                return;
            }
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    loadError_ = "settings store " + name_ + ": cannot read " + file_.string() + ": " + problem;
    keepAside_ = true;
    trace(loadError_);
}

// Encodes everything before touching the disk, so data that cannot be encoded leaves the old file
// as it was.
SettingsStore::FlushResult SettingsStore::flush() {
    FlushResult result;
    std::vector<std::uint8_t> payload;
    try {
        payload = amf::Amf3Writer::encode(data_);
    } catch (const std::exception& e) {
        return {FlushStatus::Failed, std::string("cannot encode: ") + e.what()};
    }
    if (payload.size() > 0xFFFFFFFFu - kHeaderSize) {
        return {FlushStatus::Failed, "store too large"};
    }
    std::vector<std::uint8_t> bytes(kMagic, kMagic + 4);
    bytes.reserve(kHeaderSize + payload.size());
    putU32(bytes, static_cast<std::uint32_t>(payload.size()));
    putU32(bytes, crc32(payload.data(), payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());

    FileStore& files = FileStore::instance();
    if (!files.createDirectories(file_.parent_path())) {
        return {FlushStatus::Failed, "cannot create " + file_.parent_path().string()};
    }
    // The unreadable file is renamed rather than overwritten, and takes the place of an earlier
    // ".corrupt" file. If the rename fails because the file is gone, there is nothing to keep and
    // the flush goes on.
    if (keepAside_) {
        std::filesystem::path aside = file_;
        aside += ".corrupt";
        std::error_code ec;
        std::filesystem::rename(file_, aside, ec);
        if (ec && files.exists(file_)) {
            return {FlushStatus::Failed, "cannot move the unreadable file aside: " + ec.message()};
        }
        // Cleared only once the file is out of the way; the failure return above leaves it set, so
        // the next flush() tries the rename again.
        keepAside_ = false;
    }
    if (auto err = files.writeFileAtomic(file_, bytes)) {
        return {FlushStatus::Failed, err->what()};
    }
    return result;
}

} // namespace platform
