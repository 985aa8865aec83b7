/*
 * Declares the loading side of assets: set up with `initialize`, queue descriptors with `add`,
 * begin with `start`, then read the results through the content getters. Items are grouped by
 * category, and progress, listeners and bulk pausing work on one category at a time.
 * `getSingleAsset` takes a descriptor and its callbacks in a single call.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "r51core/assets/IAssetDescriptor.h"
#include "r51core/assets/loading/AssetContent.h"

namespace platform {
// Only pointers to these types appear below, so their headers are left to the code that uses the
// objects.
class DisplayObject;
class MovieClip;
} // namespace platform

namespace r51core::assets {

// What features use of the assets loader manager (a test double can stand in for it).
class IAssetsLoaderManager {
public:
    // Completion and failure callbacks take the event, or null; callers do not rely on which.
    using Callback = std::function<void(platform::Event*)>;
    using StoredCallback = std::function<void(const std::string& path)>;
    using UrlTransformer = std::function<std::string(const IAssetDescriptor&)>;

    // Virtual, so that an implementation or test double can be destroyed through this interface.
    virtual ~IAssetsLoaderManager() = default;

    // The transformer receives the descriptor and returns the URL as text, which lets the caller
    // decide the address without the loader knowing the rule.
    virtual void initialize(UrlTransformer urlTransformer,
                            Callback genericLoadingCompleteFunction = nullptr) = 0;
    virtual void reset() = 0;
    virtual void addEventListener(const std::string& type, Callback listener,
                                  Callback errorlistener = nullptr, const std::string& category = "main") = 0;
    [[nodiscard]] virtual int topPriority() const = 0;
    // Counts are `int`, so with a 32-bit `int` a category can report at most 2147483647 bytes.
    [[nodiscard]] virtual int bytesTotal(const std::string& category = "main") const = 0;
    [[nodiscard]] virtual int bytesLoaded(const std::string& category = "main") const = 0;
    [[nodiscard]] virtual double percentLoaded(const std::string& category = "main") const = 0;
    virtual void deleteContent(const AssetDescriptorPtr& ad) = 0;
    // `clearMemory` is on unless the caller says otherwise; pass false explicitly when the content
    // will be read again.
    [[nodiscard]] virtual AssetContent getContent(const AssetDescriptorPtr& ad, bool clearMemory = true) = 0;
    [[nodiscard]] virtual AssetContent
    getContentbyType(const AssetDescriptorPtr& ad, const std::string& type = "", bool clearMemory = true) = 0;
    // The first child of the frame of a clip library labelled with the descriptor's export name.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject>
    getContentByLabel(const AssetDescriptorPtr& ad, bool clearMemory = true) = 0;
    // Has the same parameters as `extractLabeledAsset` of the content manager interface, so keep
    // the two signatures and their defaults in step.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject>
    getLabelAssetFromClip(const std::shared_ptr<platform::MovieClip>& clip, const std::string& labelName,
                          bool doRemove = true, bool returnToFirstFrame = true) = 0;
    // Default categories are not the same across this interface. Name the category explicitly when
    // `add`, `start` and the progress getters are meant to cover the same items.
    virtual bool add(const AssetDescriptorPtr& ad, int priority = 20, const std::string& category = "",
                     bool removeExistingAsset = false) = 0;
    virtual void getSingleAsset(const AssetDescriptorPtr& ad, Callback listener,
                                Callback errorlistener = nullptr, bool removeExistingAsset = false,
                                bool backgroundLoadAsset = false, StoredCallback cbStoredLocal = nullptr) = 0;
    virtual void start(Callback complete, Callback fail = nullptr, const std::string& category = "") = 0;
    // The item queries and controls take a reference, so the caller must check a descriptor
    // pointer before dereferencing it.
    [[nodiscard]] virtual bool hasItem(const IAssetDescriptor& ad) const = 0;
    virtual bool pause(const IAssetDescriptor& ad) = 0;
    virtual void pauseAll(const std::string& category = "main") = 0;
    virtual bool resume(const IAssetDescriptor& ad) = 0;
    // Reports a result, while `pauseAll` reports none.
    virtual bool resumeAll(const std::string& category = "main") = 0;
    virtual bool remove(const IAssetDescriptor& ad) = 0;
    virtual void categoryRemove(const std::string& category) = 0;
    virtual void removeAll(const std::string& category = "main") = 0;
    virtual void AssetsStorageADSaved(const AssetDescriptorPtr& ad) = 0;
    [[nodiscard]] virtual bool autoDeleteContent() const = 0;
    virtual void setAutoDeleteContent(bool on) = 0;
    [[nodiscard]] virtual bool cloneB4Storing() const = 0;
    virtual void setCloneB4Storing(bool on) = 0;
    [[nodiscard]] virtual std::string getSavedContentStr(bool showByteArrays = true) = 0;
    [[nodiscard]] virtual std::string printBulkLoaders() const = 0;
    virtual void purgeBulkLoaders() = 0;
};

} // namespace r51core::assets
