/*
 * Loads a picture into this bitmap from a controller, a recipe, a building level or a plain URL;
 * the first three end in loadImageURL. That method may show a spinner and starts an asynchronous
 * load whose callbacks hold only a weak pointer and the generation number of the moment. The
 * holder must be set before a load, and the image must be owned by a shared_ptr.
 */
#include "vess/crafts/ui/components/CraftingImage.h"

#include <utility>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "vess/crafts/managers/CraftRecordQueries.h"
#include "vess/crafts/ui/components/CraftTileController.h"
#include "vess/managers/records/StructureRecordQueries.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"

namespace vess::crafts::ui::components {

CraftingImage::CraftingImage(const CraftTileController* controller) : controller_(controller) {}

void CraftingImage::loadImage() {
    if (imageHolder_ && !hasPicture() && controller_ != nullptr) {
        loadImageURL(controller_->getImageURL());
    }
}

void CraftingImage::loadRecipeImage(const backend::VO::CraftingRecipeBaseVO& recipe) {
    if (!hasPicture()) {
        loadImageURL(vess::crafts::managers::CraftRecordQueries::imageURL(recipe));
    }
}

// True means that no picture was in the way, not that a load began: a missing path or holder also
// returns true.
bool CraftingImage::loadStructureImage(const backend::VO::StructureTypeVO& structureType, bool useUpgrade) {
    if (hasPicture()) {
        return false;
    }
    loadImageURL(useUpgrade ? vess::managers::records::StructureRecordQueries::upgradeImagePath(structureType)
                            : structureType.imagePath());
    return true;
}

void CraftingImage::loadImageURL(const std::optional<std::string>& url) {
    if (!url || url->empty() || !imageHolder_) {
        return;
    }
    if (showLoadStatus && !spinner_) {
        spinner_ = vess::ui::overlays::WorldLoadingScreen::showSimpleLoaderOn(*imageHolder_);
    }
    // Dividing by the scale gives the holder's size in its own coordinates: a width of 50 at scale
    // 0.5 becomes 100. A scale of 0 counts as 1 to avoid dividing by zero.
    const double sx = imageHolder_->scaleX() != 0 ? imageHolder_->scaleX() : 1;
    const double sy = imageHolder_->scaleY() != 0 ? imageHolder_->scaleY() : 1;
    auto self = std::static_pointer_cast<CraftingImage>(shared_from_this());
    std::weak_ptr<CraftingImage> weak = self;
    const std::uint64_t generation = generation_;
    (void)vess::managers::util::LoadImageUtil::loadImage(
        *url, self, imageHolder_, imageHolder_->width() / sx, imageHolder_->height() / sy,
        [weak, generation](const std::shared_ptr<platform::Bitmap>& bitmap) {
            auto image = weak.lock();
            // The image is gone, or clear has run since the load began, so the answer belongs to
            // an earlier use.
            if (!image || image->generation_ != generation) {
                return;
            }
            image->removeSpinner();
            // Emptied before the call, so a callback may start another load and set a new handler
            // without losing it.
            if (auto callback = std::exchange(image->onImageLoadedCB, nullptr)) {
                callback(bitmap);
            }
        },
        [weak, generation, path = *url] {
            auto image = weak.lock();
            // Traced before the check, so a failure is logged even when its answer is dropped.
            platform::trace("CraftingImage: the picture " + path + " did not load");
            if (!image || image->generation_ != generation) {
                return;
            }
            image->removeSpinner();
            if (auto callback = std::exchange(image->onImageErrorCB, nullptr)) {
                callback();
            }
        },
        scaleMode);
}

void CraftingImage::removeSpinner() {
    if (spinner_) {
        vess::ui::overlays::WorldLoadingScreen::removeLoader(spinner_);
        spinner_.reset();
    }
}

void CraftingImage::clear(bool removeData) {
    removeSpinner();
    // Without removeData the generation stays the same, so a pending load can still deliver its
    // picture.
    if (!removeData) {
        return;
    }
    ++generation_;
    setBitmapData(nullptr);
    // The parent may hold the last shared reference, so nothing here touches the image after this
    // call.
    if (auto* holder = parent()) {
        holder->removeChild(this);
    }
}

void CraftingImage::dispose() {
    clear(true);
    onImageLoadedCB = nullptr;
    onImageErrorCB = nullptr;
    imageHolder_.reset();
}

} // namespace vess::crafts::ui::components
