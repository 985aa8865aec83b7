#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Bitmap.h"
#include "r51core/ui/utils/Layout.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
class StructureTypeVO;
} // namespace backend::VO
namespace platform {
class DisplayObjectContainer;
}

namespace vess::crafts::ui::components {

class CraftTileController;

// A tile's picture: the bitmap that the controller's picture loads into, fitted into the holder
// clip and added to it. It loads nothing while it holds a picture.
class CraftingImage : public platform::Bitmap {
public:
    // The controller must outlive the image (both belong to one tile).
    explicit CraftingImage(const CraftTileController* controller);

    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& imageHolder() const {
        return imageHolder_;
    }
    void setImageHolder(std::shared_ptr<platform::DisplayObjectContainer> holder) {
        imageHolder_ = std::move(holder);
    }
    [[nodiscard]] bool hasPicture() const { return bitmapData() != nullptr; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& spinner() const { return spinner_; }

    void loadImage();
    void loadImageURL(const std::optional<std::string>& url);
    void loadRecipeImage(const backend::VO::CraftingRecipeBaseVO& recipe);
    bool loadStructureImage(const backend::VO::StructureTypeVO& structureType, bool useUpgrade = true);
    // Takes the spinner off; with `removeData` drops the picture and leaves the holder.
    void clear(bool removeData = true);
    void dispose();

    // Each called once, then forgotten.
    std::function<void(const std::shared_ptr<platform::Bitmap>&)> onImageLoadedCB;
    std::function<void()> onImageErrorCB;
    bool showLoadStatus = false;
    std::uint32_t scaleMode = r51core::ui::Layout::NO_BORDER;

private:
    void removeSpinner();

    const CraftTileController* controller_;
    std::shared_ptr<platform::DisplayObjectContainer> imageHolder_;
    std::shared_ptr<platform::DisplayObject> spinner_;
    // Bumped by clear and dispose, so that a load answered after them is dropped.
    std::uint64_t generation_ = 0;
};

} // namespace vess::crafts::ui::components
