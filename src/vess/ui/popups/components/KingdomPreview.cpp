#include "vess/ui/popups/components/KingdomPreview.h"

#include <utility>

#include "backend/VO/IslandTypeVO.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "vess/managers/util/LoadImageUtil.h"

namespace vess::ui::popups {

KingdomPreview::KingdomPreview(ConstructionKey key, Island islandTypeVO, std::function<void()> onLoaded)
    : UIComponentSprite(key), islandTypeVO_(std::move(islandTypeVO)), onLoaded_(std::move(onLoaded)) {}

void KingdomPreview::onAssetsArrived() {
    UIComponentSprite::onAssetsArrived();
    const std::string url = islandTypeVO_ ? islandTypeVO_->imagePath() : std::string();
    if (url.empty()) {
        return;
    }
    bitmap_ = std::make_shared<platform::Bitmap>();
    using managers::util::LoadImageUtil;
    // Weak: a picture that arrives after the preview went reaches nothing.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    LoadImageUtil::loadImageFromURL(
        bitmap_, url, std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this()),
        LoadImageUtil::NO_FIT_LIMIT, LoadImageUtil::NO_FIT_LIMIT, 0, 0,
        [this, weak](const std::shared_ptr<platform::Bitmap>& bmp) {
            if (!weak.lock() || isDisposed()) {
                return;
            }
            if (bmp && bmp->parent() != this) {
                addChild(bmp);
            }
            loaded_ = true;
            invalidate();
            if (auto done = std::exchange(onLoaded_, nullptr)) {
                done();
            }
        },
        false, 1, [url] { platform::trace("KingdomPreview: the picture " + url + " did not load"); });
}

void KingdomPreview::dispose() {
    onLoaded_ = nullptr;
    UIComponentSprite::dispose();
    bitmap_.reset();
}

} // namespace vess::ui::popups
