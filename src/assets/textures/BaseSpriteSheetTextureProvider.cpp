/*
 * Collects a bundle's master textures and cuts sub-textures from them by image name. Keys are
 * first mapped to file names; `addTexture` counts arrivals against that map, and once enough are
 * in, `extractTextures` indexes the image records and calls the ready callback. Lookups then cut a
 * region on first use and answer it from the cache afterwards. Subclasses do the loading and
 * releasing of master textures, and `dispose` ends the provider's use: later lookups answer null.
 */
#include "assets/textures/BaseSpriteSheetTextureProvider.h"

#include "assets/utils/CoreAssetError.h"
#include "assets/utils/TimeWindowUtils.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Random.h"
#include "platform/gpu/Texture.h"
#include "r51/assetdata/data/CollisonUtils.h"

namespace assets::textures {

using platform::gpu::Texture;

BaseSpriteSheetTextureProvider::BaseSpriteSheetTextureProvider(std::string url, bool loadFromATF,
                                                               ImageList listOfImages,
                                                               ContourMap imageContourDataDict,
                                                               Callback callback, Callback failureCallback)
    : url_(std::move(url)), loadFromATF_(loadFromATF), listOfImages_(std::move(listOfImages)),
      imageContourDataDict_(std::move(imageContourDataDict)), callback_(std::move(callback)),
      failureCallback_(std::move(failureCallback)) {}

// Serves a provider dropped without `dispose`, which otherwise leaves the dictionary empty and the
// placeholder null. A subclass override of `disposeMasterTexture` can no longer be reached from
// here, so a subclass must release its master textures in its own destructor.
BaseSpriteSheetTextureProvider::~BaseSpriteSheetTextureProvider() {
    for (auto& [key, t] : textureDictionary_) {
        t->dispose();
    }
    if (placeholder_) {
        placeholder_->dispose();
    }
}

void BaseSpriteSheetTextureProvider::init() {
    failureReported_ = false;
    // An empty image list reports ready at once, without waiting for a master texture.
    if (listOfImages_.empty()) {
        if (callback_) {
            // Called through a copy, because the callback may dispose this provider and so clear
            // `callback_` while it is still running. The other callback calls do the same for this
            // reason.
            auto cb = callback_;
            cb();
        }
    }
}

std::string BaseSpriteSheetTextureProvider::getFileNameFromKey(const std::string& key) const {
    auto it = keyToFileName_.find(key);
    // An unmapped key answers an empty name and adds no entry; the size of the map is what
    // `addTexture` waits for.
    return it == keyToFileName_.end() ? std::string() : it->second;
}

void BaseSpriteSheetTextureProvider::addTexture(const std::shared_ptr<Texture>& texture,
                                                const std::string& key) {
    if (isDisposed_) {
        showError({"[" + url_ + "]", "already disposed"});
        return;
    }
    masterTextureDict_[getFileNameFromKey(key)] = texture;
    ++received_;
    // With three keys mapped, the first two arrivals return here and the third goes on to
    // extraction.
    if (received_ < keyToFileName_.size()) {
        return;
    }
    // Extraction in place runs the ready callback inside `addTexture`, and so possibly inside the
    // `init` that requested the texture.
    if (extractImmediately_) {
        extractTextures();
        return;
    }
    // Held weakly: a provider gone before its turn is simply skipped.
    utils::TimeWindowUtils::registerForTimeWindow<BaseSpriteSheetTextureProvider>(
        shared_from_this(), [](BaseSpriteSheetTextureProvider& p) { p.extractTextures(); });
}

void BaseSpriteSheetTextureProvider::textureFailed(const std::string& key, const std::string& message) {
    (void)message;
    // Failures for keys this provider never mapped, or that come after `dispose`, are ignored.
    if (!isDisposed_ && keyToFileName_.count(key) != 0) {
        onMissingTextures();
    }
}

void BaseSpriteSheetTextureProvider::extractTextures() {
    if (isDisposed_) {
        return;
    }
    // Null entries are skipped, and of several records with the same name the last one stays in
    // the index.
    for (const auto& image : listOfImages_) {
        if (image) {
            imageDataDictionary_[image->name] = image;
        }
    }
    onMasterTexturesLoaded();
}

void BaseSpriteSheetTextureProvider::onMasterTexturesLoaded() {
    if (callback_) {
        auto cb = callback_;
        cb();
    }
}

void BaseSpriteSheetTextureProvider::onMissingTextures() {
    reportFailure();
}

void BaseSpriteSheetTextureProvider::reportFailure() {
    if (failureReported_) {
        return;
    }
    // Set before the callback runs, so a further failure raised from within it is not reported
    // again.
    failureReported_ = true;
    if (failureCallback_) {
        auto cb = failureCallback_;
        cb();
    }
}

std::shared_ptr<Texture> BaseSpriteSheetTextureProvider::extractSubTexture(const std::string& key) {
    std::shared_ptr<r51::assetdata::data::ImageData> record;
    if (auto it = imageDataDictionary_.find(key); it != imageDataDictionary_.end()) {
        record = it->second;
    } else {
        // Until `extractTextures` has run the index may lack the record, so the list itself is
        // searched. The find is indexed as well, because `getTextureScaleFromKey` and `hitTexture`
        // read only the index: a scale asked for before the texture would come out as 1.
        for (const auto& image : listOfImages_) {
            if (image && image->name == key) {
                record = image;
                imageDataDictionary_[key] = image;
                break;
            }
        }
    }
    if (!record) {
        return nullptr;
    }
    auto master = masterTextureDict_.find(record->fileName);
    if (master == masterTextureDict_.end() || !master->second) {
        showError({"Cant find master texture for '" + record->fileName + "' for '" + url_});
        return nullptr;
    }
    // A record without target bounds stands for the whole master texture: a master of 512 by 256
    // gives the region (0, 0, 512, 256).
    platform::Rectangle region;
    if (record->targetBounds) {
        region = platform::Rectangle(record->targetBounds->x, record->targetBounds->y,
                                     record->targetBounds->width, record->targetBounds->height);
    } else {
        region = platform::Rectangle(0, 0, master->second->width(), master->second->height());
    }
    std::optional<platform::Rectangle> frame;
    if (record->frameBounds) {
        frame = platform::Rectangle(record->frameBounds->x, record->frameBounds->y,
                                    record->frameBounds->width, record->frameBounds->height);
    }
    auto sub = Texture::fromTexture(master->second, region, frame);
    // Cached under the image name, so later requests share this object. The provider disposes it,
    // and users of the texture must not.
    textureDictionary_[key] = sub;
    return sub;
}

std::shared_ptr<Texture> BaseSpriteSheetTextureProvider::getTextureFromKey(const std::string& key) {
    if (isDisposed_) {
        return nullptr;
    }
    if (auto it = textureDictionary_.find(key); it != textureDictionary_.end()) {
        return it->second;
    }
    if (auto t = extractSubTexture(key)) {
        return t;
    }
    showError({"Cant find texture for '" + key + "' in '" + url_ + "' '" + getFileNameFromKey(key) + "'"});
    return placeholder();
}

std::shared_ptr<Texture> BaseSpriteSheetTextureProvider::placeholder() {
    if (!placeholder_) {
        // The random value fills the lower 24 bits and the mask makes the colour opaque: 0x123456
        // becomes 0xFF123456.
        const auto rgb = static_cast<std::uint32_t>(platform::Random::instance().nextInt(0, 0xFFFFFE));
        placeholder_ = Texture::fromColor(128, 128, 0xFF000000u | rgb);
    }
    return placeholder_;
}

double BaseSpriteSheetTextureProvider::getTextureScaleFromKey(const std::string& key) const {
    auto it = imageDataDictionary_.find(key);
    return it == imageDataDictionary_.end() || !it->second ? 1.0 : it->second->storedScale;
}

bool BaseSpriteSheetTextureProvider::hitTexture(const std::string& key, const platform::Point* point) const {
    if (key.empty() || point == nullptr) {
        return false;
    }
    // No dictionary at all counts every point as a hit, which is also the answer after `dispose`.
    // A dictionary that has no grid for this key gives the opposite answer below, so such an image
    // cannot be hit.
    if (!imageContourDataDict_) {
        platform::trace("imageContourDataDict is not initialized in TextureProvider");
        return true;
    }
    auto grid = imageContourDataDict_->find(key);
    double x = point->x;
    double y = point->y;
    if (auto it = imageDataDictionary_.find(key);
        it != imageDataDictionary_.end() && it->second && it->second->frameBounds) {
        x -= it->second->frameBounds->x;
        y -= it->second->frameBounds->y;
    }
    if (grid == imageContourDataDict_->end() || !grid->second) {
        return false;
    }
    return r51::assetdata::data::CollisonUtils::hitImageContour(grid->second.get(), x, y);
}

// Sub-textures go before the master textures they were cut from. The key map is left in place
// because the loop needs it to name what to release; `dispose` clears it afterwards. Resetting the
// count lets a new `init` start counting from zero.
void BaseSpriteSheetTextureProvider::disposeAllTextures() {
    for (auto& [key, t] : textureDictionary_) {
        t->dispose();
    }
    textureDictionary_.clear();
    for (const auto& [key, fileName] : keyToFileName_) {
        disposeMasterTexture(key);
        masterTextureDict_.erase(fileName);
    }
    received_ = 0;
}

void BaseSpriteSheetTextureProvider::dispose() {
    if (isDisposed_) {
        showError({"[" + url_ + "]", "Cannot dispose an object twice: " + url_});
        return;
    }
    // Raised before anything is released, so a lookup or a late texture during the clean-up is
    // already turned away.
    isDisposed_ = true;
    disposeAllTextures();
    if (placeholder_) {
        placeholder_->dispose();
        placeholder_.reset();
    }
    callback_ = nullptr;
    failureCallback_ = nullptr;
    keyToFileName_.clear();
    masterTextureDict_.clear();
    imageDataDictionary_.clear();
    imageContourDataDict_.reset();
    listOfImages_.clear();
}

void BaseSpriteSheetTextureProvider::showError(const std::vector<std::string>& parts) const {
    std::string text;
    for (const auto& p : parts) {
        text += (text.empty() ? "" : " ") + p;
    }
    // With the switch on, this method does not return, so what callers do after it applies only to
    // logging. For an unknown image, `getTextureFromKey` then throws instead of answering the
    // placeholder.
    if (enableErrorChecking) {
        throw utils::CoreAssetError(text);
    }
    platform::trace("[ERROR] BaseSpriteSheetTextureProvider:: " + text);
}

} // namespace assets::textures
