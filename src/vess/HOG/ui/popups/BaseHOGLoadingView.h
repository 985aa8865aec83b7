#pragma once

#include <memory>

#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class MovieClip;
}

namespace vess::HOG::ui::popups {

// A scene loader's display: one clip of the shared loader library, stopped on its first frame,
// with the localised scene-loading text in its "loadingText" field. The clip's own loading bar is
// left as the clip draws it.
class BaseHOGLoadingView : public vess::ui::UIComponentSprite {
public:
    static constexpr const char* TEXT_FIELD_NAME = "loadingText";

    BaseHOGLoadingView(ConstructionKey key, r51core::assets::AssetDescriptorPtr clipDescriptor,
                       bool textBeforeAdding);

    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    void setLoadingText();

    r51core::assets::AssetDescriptorPtr clipDescriptor_;
    bool textBeforeAdding_;
    std::shared_ptr<platform::MovieClip> clip_;
};

// Entering a scene: the loader clip, added before its text is set.
class HOGLoaderEnterView : public BaseHOGLoadingView {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.HOG.ui.popups::HOGLoaderEnterView";
    explicit HOGLoaderEnterView(ConstructionKey key);
};

// Leaving a scene: the reverse loader clip, added after its text is set.
class HOGLoaderExitView : public BaseHOGLoadingView {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.HOG.ui.popups::HOGLoaderExitView";
    explicit HOGLoaderExitView(ConstructionKey key);
};

} // namespace vess::HOG::ui::popups
