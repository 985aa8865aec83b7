/*
 * Declares a preview that adds to its base only the scene from which the picture path is read.
 */
#pragma once

#include <memory>

#include "vess/ui/popups/components/BasePreview.h"

namespace backend::VO {
class SceneVO;
}

namespace vess::ui::popups {

// A hidden-object scene's unlock picture.
class ScenePreview : public BasePreview {
public:
    ScenePreview(ConstructionKey key, std::shared_ptr<backend::VO::SceneVO> sceneVO,
                 Loaded onImageLoaded = nullptr,
                 r51core::assets::AssetDescriptorPtr assetDescriptor = nullptr);

protected:
    [[nodiscard]] std::string getImagePath() const override;

private:
    // May be null; shared, so the scene lives at least as long as the preview.
    std::shared_ptr<backend::VO::SceneVO> sceneVO_;
};

} // namespace vess::ui::popups
