/*
 * Builds movie clips from clip library files, keeping each library that was read in a cache keyed
 * by file name. `make` looks in the cache, reads the file on a miss, and then finds the symbol
 * among the library's exports. Failures inside `read` travel as exceptions and end in `make`,
 * which turns them into null and a reason.
 */
#include "vess/ui/utils/PackagedClips.h"

#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/core/ProcessReset.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/media/ClipLibrary.h"
#include "platform/media/ClipLibraryReader.h"
#include "platform/media/PictureLoader.h"
#include "platform/storage/FileStore.h"

namespace vess::ui {

namespace {

using Library = std::shared_ptr<const platform::media::ClipLibrary>;

std::map<std::string, Library>& libraries() {
    static std::map<std::string, Library> cache;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess.ui::PackagedClips", [] { cache.clear(); }, platform::ProcessReset::Scope::Process);
    return cache;
}

Library read(const std::string& file) {
    const auto bytes = platform::FileStore::instance().readBytes(file);
    auto document = platform::media::ClipLibraryReader::read(bytes);
    std::vector<std::shared_ptr<platform::BitmapData>> pictures;
    // Pictures are decoded in document order, so each keeps its index. One that fails rejects the
    // whole library, and no half-filled one is cached.
    for (auto& picture : document.pictures) {
        std::string why;
        auto decoded = platform::media::PictureLoader::decodeNow(picture.png, why);
        if (!decoded) {
            throw std::runtime_error("a picture does not decode: " + why);
        }
        pictures.push_back(std::move(decoded));
    }
    return platform::media::ClipLibrary::make(std::move(document), std::move(pictures), file);
}

} // namespace

std::shared_ptr<platform::MovieClip> PackagedClips::make(const std::string& file, const std::string& symbol,
                                                         std::string& why) {
    auto& cache = libraries();
    auto it = cache.find(file);
    if (it == cache.end()) {
        try {
            // `read` finishes before anything is inserted, so an exception leaves the cache as it
            // was.
            it = cache.emplace(file, read(file)).first;
        } catch (const std::exception& e) {
            // Not kept: a package that gains the file later is read again.
            why = e.what();
            return nullptr;
        }
    }
    for (const auto& e : it->second->document().exports) {
        if (e.name == symbol) {
            // An export that yields no clip is passed over and the search goes on. `why` is
            // written only on failure, so callers should test the pointer.
            if (auto clip = it->second->makeSymbol(e.symbol)) {
                return clip;
            }
        }
    }
    why = "no symbol " + symbol;
    return nullptr;
}

} // namespace vess::ui
