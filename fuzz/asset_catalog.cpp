// The downloaded asset catalogue (catalogAssets.xml) into the catalogue, then every asset it lists
// asked for as the loaders ask: its CDN address, its three disk-cache paths (with and without the
// transform), its revision and size. Nothing throws or crashes; every listed asset exists; a cache
// path is either refused (empty) or a safe path below the cache folder, whatever the catalogue's
// keys and revisions hold; an address is the CDN's, on one of its shards.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/amf/Value.h"
#include "platform/codec/CodecError.h"
#include "platform/codec/Xml.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/PathCheck.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetsCatalog.h"

namespace {

using r51core::assets::AssetDescriptor;
using r51core::assets::AssetsCatalog;

constexpr const char* CDN = "http://cdn0.test/vess";

void start() {
    static const bool once = [] {
        platform::DebugOutput::setSink([](std::string_view) {});
        platform::amf::Value vars = platform::amf::Value::object();
        vars.set("appLocale", "en_us");
        vars.set("cdnURL", std::string(CDN) + "/");
        vars.set("cdnCount", 4);
        r51core::Game::setFlashVars(vars);
        return true;
    }();
    (void)once;
    auto& catalog = AssetsCatalog::instance();
    catalog.reset();
    catalog.packagedCatalogPath = "app:/no-packaged-catalogue.xml";
    catalog.initialize();
}

void checkCachePath(const std::string& path, const std::string& base) {
    if (path.empty() || path == base || path == base + "/") {
        return; // refused, or the cache folder itself (the folders of an asset the catalogue lacks)
    }
    if (path.compare(0, base.size(), base) != 0 || path.size() <= base.size() + 1 ||
        path[base.size()] != '/' ||
        !platform::PathCheck::isSafeRelativePath(std::string_view(path).substr(base.size() + 1))) {
        std::abort(); // a path that leaves the cache folder
    }
}

void askFor(const std::string& assetID, bool ignoreTransform) {
    auto& catalog = AssetsCatalog::instance();
    const auto ad = AssetDescriptor::makeAssetDescriptor(assetID, {}, ignoreTransform);
    const std::string base = catalog.cacheBase();
    checkCachePath(catalog.getAssetCacheURL(*ad), base);
    checkCachePath(catalog.getAssetCacheDir(*ad), base);
    checkCachePath(catalog.getAssetCacheRootDir(*ad), base);
    const std::string url = catalog.getAssetURL(*ad);
    if (!AssetsCatalog::isWebAddress(assetID)) {
        const bool onAShard =
            url.starts_with("http://cdn0.test/vess/") || url.starts_with("http://cdn1.test/vess/") ||
            url.starts_with("http://cdn2.test/vess/") || url.starts_with("http://cdn3.test/vess/");
        if (!onAShard) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::XmlNode root;
    try {
        root = platform::Xml::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const platform::CodecError&) {
        return 0;
    }
    start();
    auto& catalog = AssetsCatalog::instance();
    catalog.addCatalogAssetsXml(root);
    std::size_t asked = 0;
    for (const platform::XmlNode* a : root.elements("a")) {
        if (++asked > 64) {
            break;
        }
        const std::string key = a->childText("k");
        const std::string id = "$CATALOG$/" + key;
        // A key holding a macro is rewritten on the way in: it names another asset.
        if (key.find('$') == std::string::npos && !catalog.doesAssetExist(id)) {
            std::abort(); // a listed asset the catalogue does not know
        }
        (void)catalog.getAssetSize(id);
        (void)catalog.getAssetRevision("catalog/" + key);
        askFor(id, false);
        askFor(id, true);
        askFor(key, false);
    }
    return 0;
}
