/*
 * Fetches a bundle's scene file through the shared loader manager and reports the outcome by
 * callback. A file already downloaded completes inside `create`; otherwise the manager's events
 * finish the job. Both callbacks are cleared before either one runs, so at most one outcome is
 * reported.
 */
#include "assets/loader/BackgroundAssetObjectLoader.h"

#include "assets/loader/BaseAssetLoader.h"
#include "platform/core/DebugOutput.h"
#include "r51core/assets/AssetsDescriptorManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"

namespace assets::loader {

using r51core::assets::AssetsLoaderManager;

BackgroundAssetObjectLoader::BackgroundAssetObjectLoader(std::string baUrl, Complete onComplete,
                                                         bool useWeakReference, Failed onFailed)
    : url_(std::move(baUrl)), onComplete_(std::move(onComplete)), onFailed_(std::move(onFailed)),
      useWeakReference_(useWeakReference) {}

std::shared_ptr<BackgroundAssetObjectLoader>
BackgroundAssetObjectLoader::create(const std::string& baUrl, bool, Complete onAssetLoadComplete,
                                    bool useWeakReference, Failed onFailed) {
    auto loader = std::make_shared<BackgroundAssetObjectLoader>(baUrl, std::move(onAssetLoadComplete),
                                                                useWeakReference, std::move(onFailed));
    // Started here and not in the constructor, because weak_from_this yields a usable handle only
    // once a shared pointer owns the object.
    loader->loadMetaData(baUrl + BaseAssetLoader::SCENE_DESCRIBER_NAME);
    return loader;
}

void BackgroundAssetObjectLoader::loadMetaData(const std::string& fileUrl) {
    descriptor_ = r51core::assets::AssetsDescriptorManager::instance().makeAssetDescriptor(
        fileUrl, {}, false, {}, {}, 0, useWeakReference_);
    auto& alm = AssetsLoaderManager::instance();
    if (alm.contentIsDownloaded(*descriptor_)) {
        alreadyLoaded_ = true;
        platform::trace("BackgroundAssetObjectLoader already loaded: " + fileUrl);
        complete();
        return;
    }
    platform::trace("BackgroundAssetObjectLoader loading: " + fileUrl);
    // The manager's callbacks do not keep the loader alive. If the caller drops the returned
    // pointer before the download ends, neither callback is called.
    std::weak_ptr<BackgroundAssetObjectLoader> weak = weak_from_this();
    auto loaded = [weak](platform::Event*) {
        if (auto self = weak.lock()) {
            AssetsLoaderManager::instance().deleteContent(self->descriptor_);
            self->complete();
        }
    };
    auto failed = [weak](platform::Event*) {
        if (auto self = weak.lock()) {
            // `self` holds the loader through the call, so the callback may drop the caller's
            // pointer.
            auto cb = std::move(self->onFailed_);
            self->onFailed_ = nullptr;
            self->onComplete_ = nullptr;
            if (cb) {
                cb();
            }
        }
    };
    alm.getSingleAsset(descriptor_, loaded, failed, false, !onComplete_);
}

void BackgroundAssetObjectLoader::complete() {
    // Taken out before the call, so a second completion finds nothing left to call.
    auto cb = std::move(onComplete_);
    onComplete_ = nullptr;
    onFailed_ = nullptr;
    if (cb) {
        cb(url_);
    }
}

} // namespace assets::loader
