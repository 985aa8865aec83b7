/*
 * Loads a picture and reports the outcome to its owner. When the widget's own assets arrive it
 * runs loadImage(), which a derived class must override and which can call loadFromURL(), then
 * addText() and refresh(). The picture's result comes separately, through onIconLoaded() or
 * onIconError(), which call the optional callbacks.
 */
#include "vess/ui/base/BaseIconImage.h"

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "vess/managers/util/LoadImageUtil.h"

namespace vess::ui {

BaseIconImage::BaseIconImage(ConstructionKey key,
                             std::function<void(const std::shared_ptr<platform::Bitmap>&)> onCompleteCb,
                             std::function<void()> onErrorCb)
    : UIComponentSprite(key), onComplete(std::move(onCompleteCb)), onError(std::move(onErrorCb)) {}

void BaseIconImage::onAssetsArrived() {
    loadImage();
    addText();
    refresh();
    UIComponentSprite::onAssetsArrived();
}

void BaseIconImage::loadImage() {
    throw platform::Error(ABSTRACT_ERROR);
}

void BaseIconImage::loadFromURL(const std::string& iconUrl) {
    if (iconUrl.empty()) {
        return;
    }
    // A later load reuses the bitmap instead of making another.
    if (!bitmap_) {
        bitmap_ = std::make_shared<platform::Bitmap>();
    }
    using managers::util::LoadImageUtil;
    // Weak: a picture that arrives after the icon went calls nothing.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    LoadImageUtil::loadImageFromURL(
        bitmap_, iconUrl, std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this()),
        LoadImageUtil::NO_FIT_LIMIT, LoadImageUtil::NO_FIT_LIMIT, 0, 0,
        [this, weak](const std::shared_ptr<platform::Bitmap>& bmp) {
            if (weak.lock() && !isDisposed()) {
                onIconLoaded(bmp);
            }
        },
        false, 1,
        [this, weak] {
            if (weak.lock() && !isDisposed()) {
                onIconError();
            }
        });
}

void BaseIconImage::onIconLoaded(const std::shared_ptr<platform::Bitmap>& bmp) {
    if (bmp) {
        // Depth 0 keeps the picture below any text, which addText() may have added before the load
        // finished.
        platform::Sprite::addChildAt(bmp, 0);
    }
    if (onComplete) {
        onComplete(bmp);
    }
}

void BaseIconImage::onIconError() {
    // The widget is shown even without its picture. This precedes the callback, so an owner can
    // still hide it there.
    setVisible(true);
    if (onError) {
        onError();
    }
}

void BaseIconImage::dispose() {
    UIComponentSprite::dispose();
    background_.reset();
    text_.reset();
    bitmap_.reset();
    // Releases whatever the callbacks captured, even while someone still holds the disposed
    // widget.
    onComplete = nullptr;
    onError = nullptr;
}

} // namespace vess::ui
