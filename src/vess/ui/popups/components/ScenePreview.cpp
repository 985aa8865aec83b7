/*
 * Supplies the picture path for a scene's preview and leaves the rest to BasePreview.
 */
#include "vess/ui/popups/components/ScenePreview.h"

#include <utility>

#include "backend/VO/SceneVO.h"

namespace vess::ui::popups {

ScenePreview::ScenePreview(ConstructionKey key, std::shared_ptr<backend::VO::SceneVO> sceneVO,
                           Loaded onImageLoaded, r51core::assets::AssetDescriptorPtr assetDescriptor)
    : BasePreview(key, std::move(onImageLoaded), std::move(assetDescriptor)), sceneVO_(std::move(sceneVO)) {}

std::string ScenePreview::getImagePath() const {
    // A preview made without a scene gives an empty path instead of dereferencing null.
    return sceneVO_ ? sceneVO_->thumb_url_unlock() : std::string();
}

} // namespace vess::ui::popups
