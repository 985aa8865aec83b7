#pragma once

#include <functional>
#include <memory>
#include <string>

#include "r51core/assets/IAssetDescriptor.h"

namespace assets::loader {

// Downloads a bundle file for later use (into the disk cache); it parses nothing and loads no
// texture. A failed download reaches the failure callback, once.
class BackgroundAssetObjectLoader : public std::enable_shared_from_this<BackgroundAssetObjectLoader> {
public:
    using Complete = std::function<void(const std::string& assetPath)>;
    using Failed = std::function<void()>;

    // Made and started at once (the completion may come before this returns).
    [[nodiscard]] static std::shared_ptr<BackgroundAssetObjectLoader>
    create(const std::string& baUrl, bool loadATFs, Complete onAssetLoadComplete = {},
           bool useWeakReference = false, Failed onFailed = {});

    [[nodiscard]] const std::string& assetPath() const { return url_; }
    [[nodiscard]] bool isAlreadyLoaded() const { return alreadyLoaded_; }

    BackgroundAssetObjectLoader(std::string baUrl, Complete onComplete, bool useWeakReference,
                                Failed onFailed);

private:
    void loadMetaData(const std::string& fileUrl);
    void complete();

    std::string url_;
    Complete onComplete_;
    Failed onFailed_;
    bool useWeakReference_;
    bool alreadyLoaded_ = false;
    r51core::assets::AssetDescriptorPtr descriptor_;
};

} // namespace assets::loader
