/*
 * Carries a bundle from raw bytes to a root record and a started texture provider. A subclass
 * fetches the bytes and gives them to constructmetaDataTree, which decodes them; the result is
 * checked for a root record, and startProvider makes the provider. The load succeeds when
 * onSpriteSheetManagerReady is called. `failed_` and `disposed_` silence reports that arrive
 * later.
 */
#include "assets/loader/BaseAssetLoader.h"

#include <exception>

#include "assets/loader/ContextLossAssetLoader.h"
#include "assets/utils/CoreAssetError.h"
#include "platform/amf/Amf3Reader.h"
#include "platform/core/DebugOutput.h"
#include "r51/assetdata/data/BundleAliases.h"
#include "r51/assetdata/data/BundleDecoder.h"

namespace assets::loader {

void BaseAssetLoader::registerClasses(platform::amf::ClassAliasRegistry& registry) {
    r51::assetdata::data::BundleAliases::registerAll(registry);
    // The same start-up step gives the texture registry its way to reload bundles.
    ContextLossAssetLoader::installAsBundleReloader();
}

BaseAssetLoader::ReadResult BaseAssetLoader::readBundle(platform::ByteArray& bytes, const std::string& folder,
                                                        const platform::amf::ClassAliasRegistry* registry) {
    // The destructor runs on a normal return and on both rethrows, so the caller can read the same
    // bytes again.
    struct Rewind {
        platform::ByteArray& b;
        ~Rewind() { b.setPosition(0); }
    } rewind{bytes};
    ReadResult out;
    try {
        bytes.setPosition(0);
        out.metaDataVersionId = bytes.readUnsignedInt();
        // A root record starts with the object marker 0x0A, so a word of 1 can only be the version.
        const std::size_t start = out.metaDataVersionId == 1 ? 4 : 0;
        // Bytes 00 00 00 01 0A start the reader at offset 4. A file that begins with 0A starts at
        // 0, so the word just read is parsed again as data. The subtraction cannot wrap, because
        // four bytes were read first.
        platform::amf::Amf3Reader reader(bytes.data() + start, bytes.length() - start, registry);
        out.root = reader.readValue();
        r51::assetdata::data::BundleDecoder decoder;
        out.metaData = decoder.decodeRoot(out.root);
    } catch (const platform::Error& e) {
        throw utils::CoreAssetError(std::string(e.what()) + ", url: " + folder, e.errorID());
    } catch (const std::exception& e) {
        throw utils::CoreAssetError(std::string(e.what()) + ", url: " + folder);
    }
    return out;
}

} // namespace assets::loader

namespace assets::loader {

using r51::assetdata::data::AssetData;
using r51::assetdata::data::AssetMetaData;

// Covers a loader dropped without `dispose`. A provider taken by removeTextureProvider is left
// alone, since the member is null by then.
BaseAssetLoader::~BaseAssetLoader() {
    if (provider_ && !provider_->isDisposed()) {
        provider_->dispose();
    }
}

void BaseAssetLoader::init(const std::string& url) {
    url_ = url;
    loadMetaData(url + SCENE_DESCRIBER_NAME);
}

void BaseAssetLoader::loadMetaData(const std::string&) {
    if (enableErrorChecking) {
        throw utils::CoreAssetError("Please implement loading meta data file on game side..");
    }
    platform::trace("[ERROR] Please implement loading meta data file on game side..");
}

std::shared_ptr<textures::BaseSpriteSheetTextureProvider>
BaseAssetLoader::createTextureProvider(const std::shared_ptr<AssetMetaData>&, const std::string&,
                                       const std::shared_ptr<AssetData>&) {
    if (enableErrorChecking) {
        throw utils::CoreAssetError("Please implement texture provider creation!");
    }
    platform::trace("[ERROR] Please implement texture provider creation!");
    return nullptr;
}

void BaseAssetLoader::constructmetaDataTree(platform::ByteArray& bytes, SuccessCallback successCallback) {
    successCallback_ = std::move(successCallback);
    ReadResult result;
    try {
        result = readBundle(bytes, url_);
    } catch (const utils::CoreAssetError& e) {
        // Catching this one type is enough for read errors, as readBundle turns the others into
        // it.
        fail(e.what());
        return;
    }
    metaDataVersionId_ = result.metaDataVersionId;
    onMetaDataParsed(result.metaData);
}

void BaseAssetLoader::onMetaDataParsed(const std::shared_ptr<AssetMetaData>& metaData) {
    if (!metaData) {
        fail("Meta data missing for " + url_);
        return;
    }
    if (!metaData->rootAssetData) {
        fail("[BaseAssetLoader] root meta data missing for url:" + url_ +
             ". Cancelling creation of texture provider.");
        return;
    }
    startProvider(metaData, metaData->rootAssetData);
}

void BaseAssetLoader::startProvider(const std::shared_ptr<AssetMetaData>& metaData,
                                    const std::shared_ptr<AssetData>& root) {
    // The record and the provider are stored before `init`, because a provider that finishes at
    // once leads straight to onSpriteSheetManagerReady, which hands out `rootMetaData_`.
    rootMetaData_ = root;
    provider_ = createTextureProvider(metaData, url_, root);
    // A null provider is neither started nor reported here.
    if (provider_) {
        provider_->init();
    }
}

void BaseAssetLoader::onSpriteSheetManagerReady() {
    if (failed_ || disposed_) {
        return;
    }
    auto cb = std::move(successCallback_);
    successCallback_ = nullptr;
    if (cb) {
        cb(rootMetaData_);
    }
}

void BaseAssetLoader::fail(const std::string& why) {
    if (failed_ || disposed_) {
        return;
    }
    // Set before the callback runs, so a further failure raised from inside it returns at once.
    failed_ = true;
    successCallback_ = nullptr;
    platform::trace("[ERROR] " + why);
    auto cb = std::move(failedCallback_);
    failedCallback_ = nullptr;
    if (cb) {
        cb();
    }
}

std::shared_ptr<textures::BaseSpriteSheetTextureProvider>
BaseAssetLoader::removeTextureProvider(bool dispose) {
    // From here on the caller owns the provider, and neither `dispose` nor the destructor touches
    // it. Even with `dispose` on, the provider itself is still answered.
    auto p = std::move(provider_);
    provider_.reset();
    if (p && dispose) {
        p->disposeAllTextures();
    }
    return p;
}

void BaseAssetLoader::dispose() {
    // Set first, so that a provider reporting while it is being disposed is ignored. The callbacks
    // are dropped without being called, and a second call finds nothing left to release.
    disposed_ = true;
    if (provider_) {
        provider_->dispose();
        provider_.reset();
    }
    rootMetaData_.reset();
    successCallback_ = nullptr;
    failedCallback_ = nullptr;
}

} // namespace assets::loader
