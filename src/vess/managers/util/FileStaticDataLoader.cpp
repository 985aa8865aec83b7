/*
 * Serves catalogue files from a local folder: load checks the address, reads the file at once and
 * posts one of the two callbacks to the main loop. A wrong prefix, a path that confine rejects and
 * a read that throws all leave bytes empty, so the posted step tests only bytes to choose the
 * callback.
 */
#include "vess/managers/util/FileStaticDataLoader.h"

#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/core/MainLoop.h"
#include "platform/storage/FileStore.h"

namespace vess::managers::util {

void FileStaticDataLoader::load(const std::string& url, int priority, Loaded onLoaded, Failed onFailed) {
    (void)priority;
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string reason;
    std::string_view macro(CATALOG_MACRO);
    // An address shorter than the macro fails this comparison too, so the substr below never
    // starts past its end.
    if (url.compare(0, macro.size(), macro) != 0) {
        reason = "not a catalogue address: " + url;
    } else if (auto path = platform::FileStore::confine(root_, std::string_view(url).substr(macro.size()))) {
        try {
            bytes = platform::FileStore::instance().readBytes(path->string());
        } catch (const std::exception& e) {
            reason = e.what();
        }
    } else {
        reason = "address leaves the catalogue folder: " + url;
    }
    auto loaded = std::make_shared<Loaded>(std::move(onLoaded));
    auto failed = std::make_shared<Failed>(std::move(onFailed));
    auto data = std::make_shared<std::optional<std::vector<std::uint8_t>>>(std::move(bytes));
    platform::MainLoop::instance().post([loaded, failed, data, reason] {
        if (*data) {
            (*loaded)(std::move(**data));
        } else {
            (*failed)(reason);
        }
    });
}

} // namespace vess::managers::util
