#pragma once

#include <functional>
#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace backend::VO {
class IslandTypeVO;
}
namespace platform {
class Bitmap;
}

namespace vess::ui::popups {

// A kingdom's picture, loaded once the widget is ready; `onLoaded` runs when the picture is in,
// never after the widget is disposed. A picture that fails to load leaves the widget empty.
class KingdomPreview : public UIComponentSprite {
public:
    using Island = std::shared_ptr<backend::VO::IslandTypeVO>;

    KingdomPreview(ConstructionKey key, Island islandTypeVO, std::function<void()> onLoaded = nullptr);

    [[nodiscard]] const Island& islandTypeVO() const { return islandTypeVO_; }
    [[nodiscard]] bool loaded() const { return loaded_; }

    void dispose() override;

protected:
    void onAssetsArrived() override;

private:
    Island islandTypeVO_;
    std::function<void()> onLoaded_;
    std::shared_ptr<platform::Bitmap> bitmap_;
    bool loaded_ = false;
};

} // namespace vess::ui::popups
