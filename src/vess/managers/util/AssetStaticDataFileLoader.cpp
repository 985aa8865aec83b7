/*
 * Fetches catalogue files through the asset loader manager and hands them on, as bytes from load
 * or as text from loadText. Both make a descriptor, request it as a single asset and, on arrival,
 * read the content back through that same descriptor with contentText. Their completions are
 * wrapped by Game::guardArgs. They differ on failure: load reports a reason at once, while
 * loadText asks again until its attempts are used up.
 */
#include "vess/managers/util/AssetStaticDataFileLoader.h"

#include <memory>

#include "backend/VessClientErrorReportManager.h"
#include "platform/amf/ByteArray.h"
#include "platform/codec/Xml.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"

namespace vess::managers::util {

using r51core::Game;
using r51core::assets::AssetDescriptor;
using r51core::assets::AssetsLoaderManager;

namespace {
// The file's text whatever the loader made of it: XML files arrive parsed, others as text or bytes.
std::optional<std::string> contentText(const r51core::assets::AssetDescriptorPtr& ad) {
    auto content = AssetsLoaderManager::instance().getContentbyType(ad, "String");
    if (auto text = content.asText()) {
        return *text;
    }
    if (auto bytes = content.asBytes()) {
        return std::string(bytes->bytes().begin(), bytes->bytes().end());
    }
    // Parsed XML is written out again, so this text carries the same document but need not match
    // the file byte for byte.
    if (auto xml = content.asXml()) {
        return platform::Xml::write(*xml);
    }
    return std::nullopt;
}
} // namespace

void AssetStaticDataFileLoader::load(const std::string& url, int priority, Loaded onLoaded, Failed onFailed) {
    (void)priority;
    auto ad = AssetDescriptor::makeAssetDescriptor(url);
    // Held through shared pointers so that copying the handlers does not copy the callbacks, and
    // because both handlers need failed: an arrival without content also ends in it.
    auto loaded = std::make_shared<Loaded>(std::move(onLoaded));
    auto failed = std::make_shared<Failed>(std::move(onFailed));
    AssetsLoaderManager::instance().getSingleAsset(
        ad, Game::guardArgs<platform::Event*>([ad, loaded, failed, url](platform::Event*) {
            auto text = contentText(ad);
            if (!text) {
                (*failed)("no content for " + url);
                return;
            }
            (*loaded)(std::vector<std::uint8_t>(text->begin(), text->end()));
        }),
        Game::guardArgs<platform::Event*>(
            [failed, url](platform::Event*) { (*failed)("could not load " + url); }));
}

void AssetStaticDataFileLoader::loadText(const std::string& url, TextDone done, int attempts) {
    auto ad = AssetDescriptor::makeAssetDescriptor(url);
    AssetsLoaderManager::instance().getSingleAsset(
        ad, Game::guardArgs<platform::Event*>([ad, done](platform::Event*) { done(contentText(ad)); }),
        Game::guardArgs<platform::Event*>([url, done, attempts](platform::Event*) {
            // With the default of 2, the first failure requests again with 1 left; the second
            // finds 1, logs and reports no text.
            if (attempts > 1) {
                loadText(url, done, attempts - 1);
                return;
            }
            r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR,
                                       "[object AssetStaticDataFileLoader]",
                                       "The text file did not load: " + url, "loadText");
            done(std::nullopt);
            backend::VessClientErrorReportManager::instance().showAssetLoadingFailedPopup();
        }),
        true);
}

} // namespace vess::managers::util
