/*
 * Draws one step of the revisit chain by comparing the tile's index with the active craft index.
 * With an active index of 2, tiles 0 and 1 are finished and show their item, tile 2 is current,
 * and tile 3 is still to come. Only the current tile can answer a tap: `customizeTile` arms it
 * through `listening_`, and `onMouseClick` disarms it and follows the active quest's link.
 */
#include "vess/kingdomrevisits/popup/KingdomRevisitQuestDescriptionTile.h"

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "r51core/managers/I18nManager.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/quests/helpers/QuestLinkHelper.h"
#include "vess/quests/managers/QuestManager.h"

namespace vess::kingdomrevisits::popup {

namespace {
KingdomRevisitsManager& revisits() {
    return KingdomRevisitsManager::instance();
}
void show(const std::shared_ptr<platform::DisplayObject>& part) {
    if (part) {
        part->setVisible(true);
    }
}
void showAtFrame(const std::shared_ptr<platform::MovieClip>& clip, int frame) {
    if (clip) {
        clip->setVisible(true);
        clip->gotoAndStop(frame);
    }
}
} // namespace

KingdomRevisitQuestDescriptionTile::KingdomRevisitQuestDescriptionTile(ConstructionKey key)
    : TiledQuestDecriptionTile(key) {}

void KingdomRevisitQuestDescriptionTile::customizeTile() {
    setName("revisitStep" + std::to_string(_questIndex));
    const int current = revisits().getActiveCraftQuestIndex();
    const auto quest = revisits().getCollectQuestVOByIndex(_questIndex);
    const auto collect = quest ? KingdomRevisitsManager::getCollectQuestType(*quest) : nullptr;
    const bool first = _questIndex == 0;
    auto& i18n = r51core::managers::I18nManager::instance();
    // Names the scene to play, found through the quest's "play_scene" task, whose category data is
    // the scene's name. If the quest, the task or the scene is missing, the text is still built,
    // with an empty name.
    auto sceneTip = [&] {
        const auto play = quest ? quest->getQuestOfCategory("play_scene") : nullptr;
        const auto scene = play ? managers::hog::HogStaticDataManager::instance().getSceneVO(
                                      backend::VO::textOf(play->category_specific_data))
                                : nullptr;
        platform::amf::Value values = platform::amf::Value::object();
        values.set("sceneName", platform::amf::Value(scene ? scene->title() : std::string()));
        return i18n.getTextByKeyAndGroup(TOOL_TIP_KEY, "generic", values);
    };
    if (_questIndex == current) {
        show(next_big_circle);
        // Tile 0 has its own edge clip, the others share the inner one. Frame 1 stands for a step
        // not yet finished, frame 2 for a finished one.
        showAtFrame(first ? initial_state_edge : initial_state_inner, 1);
        toolTip_ = sceneTip();
        // Being current is not enough: while the active quest is some other kind of quest in the
        // chain, a tap on this tile does nothing.
        listening_ = revisits().isActiveQuestACollectQuest();
    } else if (_questIndex > current) {
        show(next_next);
        showAtFrame(initial_state_inner, 1);
        toolTip_ = sceneTip();
    } else {
        // A finished step is described by the material it collected, no longer by the scene to
        // play; without a material the tip is empty.
        const auto material = collect ? managers::MaterialManager::instance().getMaterialTypeVOByKey(
                                            backend::VO::textOf(collect->category_specific_data))
                                      : nullptr;
        toolTip_ = material ? material->text_title() : std::string();
        show(revisit_item);
        show(revisitImageHolder_);
        loadQuestItemImage();
        showAtFrame(first ? initial_state_edge : initial_state_inner, 2);
    }
    // A tile whose quest has no collect task keeps the parts drawn above but gets neither the
    // tooltip nor the button cursor.
    if (collect) {
        setMouseEnabled(true);
        setButtonMode(true);
        setToolTip(std::static_pointer_cast<platform::DisplayObject>(shared_from_this()), toolTip_);
    }
}

void KingdomRevisitQuestDescriptionTile::loadQuestItemImage() {
    if (!revisitImageHolder_) {
        return;
    }
    // The picture is looked up among the craft quests and the tooltip among the collect quests, so
    // the two show the same material only as long as both lists line up by index.
    const auto quest = revisits().getCraftMacroQuestVOByIndex(_questIndex);
    const auto collect = quest ? KingdomRevisitsManager::getCollectQuestType(*quest) : nullptr;
    const auto material = collect ? managers::MaterialManager::instance().getMaterialTypeVOByKey(
                                        backend::VO::textOf(collect->category_specific_data))
                                  : nullptr;
    if (!material) {
        return;
    }
    // The size is asked for in the holder's own units, as `onImageLoaded` centres in them too; a
    // scale of zero counts as 1.
    const double sx = revisitImageHolder_->scaleX() != 0 ? revisitImageHolder_->scaleX() : 1;
    const double sy = revisitImageHolder_->scaleY() != 0 ? revisitImageHolder_->scaleY() : 1;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    (void)managers::util::LoadImageUtil::loadImage(
        material->imagePath(), nullptr, nullptr, revisitImageHolder_->width() / sx,
        revisitImageHolder_->height() / sy,
        [this, weak](const std::shared_ptr<platform::Bitmap>& bmp) {
            // Locking comes first because the tile may be gone when the picture arrives, and
            // `isDisposed` already reads through the raw `this`.
            if (weak.lock() && !isDisposed()) {
                onImageLoaded(bmp);
            }
        },
        nullptr, managers::util::LoadImageUtil::SHOW_ALL);
}

void KingdomRevisitQuestDescriptionTile::onImageLoaded(const std::shared_ptr<platform::Bitmap>& bmp) {
    if (!bmp || !revisitImageHolder_) {
        return;
    }
    // Widened by a fifth before centring, because the centring reads the resulting width: a
    // picture 50 wide becomes 60 and sits at x 10 in a holder 80 wide. The height is left alone.
    bmp->setScaleX(bmp->scaleX() * 1.2);
    const double sx = revisitImageHolder_->scaleX() != 0 ? revisitImageHolder_->scaleX() : 1;
    const double sy = revisitImageHolder_->scaleY() != 0 ? revisitImageHolder_->scaleY() : 1;
    bmp->setX((revisitImageHolder_->width() / sx - bmp->width()) / 2);
    bmp->setY((revisitImageHolder_->height() / sy - bmp->height()) / 2);
    revisitImageHolder_->addChild(bmp);
}

void KingdomRevisitQuestDescriptionTile::onMouseClick(platform::Event&) {
    if (!listening_) {
        return;
    }
    // Cleared before the lookups, so the tap is used up even when no active quest is found, and
    // repeated taps do not open the link again.
    listening_ = false;
    const auto key = revisits().activeMacroQuestKey();
    if (!key) {
        return;
    }
    auto& quests = quests::managers::QuestManager::instance();
    // The player's own task only carries keys; the static tables turn them into the quest and
    // macro quest types that the link helper takes.
    const auto task = quests.getActiveQuestByMacroQuestKey(*key);
    const auto* tables = quests.questStaticData();
    if (!task || tables == nullptr) {
        return;
    }
    quests::helpers::QuestLinkHelper::onShowLink(
        tables->getQuestTypeVOByKey(backend::VO::textOf(task->quest_type_key)),
        tables->getMacroQuestTypeVOByKey(backend::VO::textOf(task->macro_quest_type_key)));
}

} // namespace vess::kingdomrevisits::popup
