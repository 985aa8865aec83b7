/*
 * Dresses one step of the craft line by comparing its index with the active craft index. Steps
 * before the active one load a picture of their crafted item, found through the step's macro quest
 * and the material it names. The picture arrives later through a callback and is then centred in
 * the holder.
 */
#include "vess/t4/ui/view/T4QuestDescriptionTile.h"

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/util/LoadImageUtil.h"

namespace vess::t4::ui::view {

using vess::managers::T4KingdomManager;

T4QuestDescriptionTile::T4QuestDescriptionTile(ConstructionKey key) : TiledQuestDecriptionTile(key) {}

void T4QuestDescriptionTile::customizeTile() {
    setName("t4Step" + std::to_string(_questIndex));
    const int active = T4KingdomManager::instance().getActiveCraftQuestIndex();
    const bool first = _questIndex == 0;
    const auto& arrow = first ? initial_state_edge : initial_state_inner;
    // Parts the clip lacks are skipped. Both helpers only turn parts on, and nothing here hides a
    // part that an earlier call has shown.
    auto show = [](const std::shared_ptr<platform::DisplayObject>& part) {
        if (part) {
            part->setVisible(true);
        }
    };
    auto showArrow = [&show](const std::shared_ptr<platform::MovieClip>& clip, int frame) {
        if (clip) {
            show(clip);
            clip->gotoAndStop(frame);
        }
    };
    // With active index 2, tiles 0 and 1 show their item with the arrow on frame 2, tile 2 shows
    // the big circle with the arrow on frame 1, and tile 3 shows the marker of a coming step.
    if (_questIndex == active) {
        show(next_big_circle);
        showArrow(arrow, 1);
    } else if (_questIndex > active) {
        show(next_next);
        showArrow(initial_state_inner, 1);
    } else {
        show(image_holder);
        loadQuestItemImage();
        showArrow(arrow, 2);
    }
}

std::string T4QuestDescriptionTile::itemKey() const {
    auto& manager = T4KingdomManager::instance();
    const auto macro =
        manager.getActiveT4MacroQuestVOByIndex(manager.getMacroQuestIndexByCraftQuestIndex(_questIndex));
    const auto task = macro ? macro->getQuestOfCategory("craft_item") : nullptr;
    const std::string key = task ? backend::VO::textOf(task->category_specific_data) : std::string();
    return key.empty() ? DEFAULT_ITEM : key;
}

void T4QuestDescriptionTile::loadQuestItemImage() {
    if (!image_holder) {
        return;
    }
    // A key without a material leaves the holder empty.
    const auto material = vess::managers::MaterialManager::instance().getMaterialTypeVOByKey(itemKey());
    if (!material) {
        return;
    }
    // Dividing by the scale gives the size in the holder's own units, where the picture is added.
    // A holder 60 wide at scale 0.5 asks for a picture 120 wide, which is drawn 60 wide again. A
    // scale of 0 counts as 1 to avoid dividing by zero.
    const double sx = image_holder->scaleX() != 0 ? image_holder->scaleX() : 1;
    const double sy = image_holder->scaleY() != 0 ? image_holder->scaleY() : 1;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    (void)vess::managers::util::LoadImageUtil::loadImage(
        material->imagePath(), nullptr, nullptr, image_holder->width() / sx, image_holder->height() / sy,
        [this, weak](const std::shared_ptr<platform::Bitmap>& bmp) {
            // The load may finish after the tile is gone, so this is used only once the weak
            // pointer has been locked.
            if (weak.lock() && !isDisposed()) {
                onImageLoaded(bmp);
            }
        },
        nullptr, vess::managers::util::LoadImageUtil::EXACT_FIT);
}

void T4QuestDescriptionTile::onImageLoaded(const std::shared_ptr<platform::Bitmap>& bmp) {
    if (!bmp || !image_holder) {
        return;
    }
    // The picture needs its parent before it can be aligned to it.
    image_holder->addChild(bmp);
    r51core::ui::Align::alignToParent(bmp.get(), r51core::ui::Align::CENTER_ALL);
}

} // namespace vess::t4::ui::view
