// The local settings stores as they are read back from disk: the input is a store file as found on
// the device (first byte odd) or the AMF3 content of one, written with a good header and checksum
// (first byte even), put in place for the stores the game reads, which are then opened the way the
// game opens them. Nothing throws or crashes. A store that reads writes back to a file that reads
// the same again; one that does not read starts empty and says why, and its file is kept aside
// byte for byte before anything replaces it. The game's readers answer the same when asked twice.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/amf/Amf3Writer.h"
#include "platform/core/DebugOutput.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/SettingsStore.h"
#include "r51core/device/DesktopDeviceIdentification.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/managers/islands/UserIslandManager.h"

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;
using r51core::utils::SharedObjectUtils;

// The stores read here: one opened directly, the rest as the game names them.
const std::array<const char*, 5> STORES = {"fuzz", "desktop_device_identity_null", "lastIslandVisited_null",
                                           "fuzz_flag_null", "fuzz_day_null"};

fs::path settingsFolder() {
    static const fs::path folder = [] {
        platform::DebugOutput::setSink([](std::string_view) {});
        // In memory where there is such a folder: every flush syncs its file.
        const fs::path shm = "/dev/shm";
        const fs::path root = (fs::is_directory(shm) ? shm : fs::temp_directory_path()) /
                              ("vess-fuzz-settings-" + std::to_string(::getpid()));
        fs::create_directories(root / "settings");
        platform::FileStore::instance().setRoot(platform::FileRoot::Storage, root);
        static const fs::path removeAtExit = root;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(removeAtExit, ec);
        });
        return root / "settings";
    }();
    return folder;
}

std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
    }
    return c ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> fileOf(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || (data[0] & 1) != 0) {
        return size == 0 ? std::vector<std::uint8_t>{} : std::vector<std::uint8_t>(data + 1, data + size);
    }
    std::vector<std::uint8_t> out = {'V', 'S', 'O', '1'};
    const auto n = static_cast<std::uint32_t>(size - 1);
    const std::uint32_t crc = crc32(data + 1, size - 1);
    for (std::uint32_t v : {n, crc}) {
        for (int s = 24; s >= 0; s -= 8) {
            out.push_back(static_cast<std::uint8_t>(v >> s));
        }
    }
    out.insert(out.end(), data + 1, data + size);
    return out;
}

std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> encoded(const platform::amf::Value& v) {
    try {
        return platform::amf::Amf3Writer::encode(v);
    } catch (const std::exception&) {
        return {};
    }
}

void readAndWriteBack(const fs::path& folder, const std::vector<std::uint8_t>& file) {
    auto store = SettingsStore::open(STORES[0]);
    if (!store || !store->data().isObject()) {
        std::abort();
    }
    if (!store->loadError().empty()) {
        if (store->data().propertyCount() != 0) {
            std::abort(); // an unreadable store starts empty
        }
        store->set("after", 1);
        if (!store->flush().ok() || readFile(folder / "fuzz.sol.corrupt") != file) {
            std::abort(); // the unreadable file was not kept as it was
        }
        return;
    }
    const auto before = encoded(store->data());
    if (!store->flush().ok()) {
        return; // a value the writer cannot write (nested deeper than it goes)
    }
    SettingsStore::closeAll();
    auto again = SettingsStore::open(STORES[0]);
    if (!again || !again->loadError().empty() || encoded(again->data()) != before) {
        std::abort(); // what was read does not read back the same
    }
}

void gameReaders() {
    const r51core::device::DesktopDeviceIdentification device;
    const std::string id = device.deviceUid();
    if (id.empty() || device.deviceUid() != id) {
        std::abort();
    }
    const bool flag = SharedObjectUtils::checkBooleanSO("fuzz_flag", true);
    if (SharedObjectUtils::checkBooleanSO("fuzz_flag", !flag) != flag) {
        std::abort();
    }
    (void)SharedObjectUtils::checkDayBasedSO("fuzz_day", false, 1);
    vess::managers::islands::UserIslandManager::instance().initialize();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = settingsFolder();
    SettingsStore::closeAll();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        fs::remove(entry.path(), ec);
    }
    const std::vector<std::uint8_t> file = fileOf(data, size);
    for (const char* name : STORES) {
        std::ofstream(folder / (std::string(name) + ".sol"), std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    readAndWriteBack(folder, file);
    gameReaders();
    SettingsStore::closeAll();
    return 0;
}
