/*
 * Feeds the tiled progress bar with the state of the hidden kingdom's line, which it reads from
 * T4KingdomManager each time it is needed. Once the assets have arrived, an update event redraws
 * the tiles and decides anew whether the collect button shows. A press on that button hides it and
 * reports the sequence as complete. Both listeners are held in scoped handles, which are emptied
 * before the base is disposed.
 */
#include "vess/t4/ui/view/T4QuestProgressBar.h"

#include "backend/VO/IslandTypeVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/I18nGroupsEnum.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/t4/ui/view/T4QuestDescriptionTile.h"
#include "vess/ui/base/ITile.h"

namespace vess::t4::ui::view {

using vess::managers::T4KingdomManager;

T4QuestProgressBar::T4QuestProgressBar(ConstructionKey key) : TiledQuestProgressBar(key) {
    setName("t4ProgressBar");
}

void T4QuestProgressBar::onAssetsArrived() {
    TiledQuestProgressBar::onAssetsArrived();
    // The bar may be disposed by the time the base call returns, and a listener must not be added
    // to it then.
    if (isDisposed()) {
        return;
    }
    // The callback holds a plain this, so the handle has to be emptied before the bar goes away.
    infoUpdate_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        T4KingdomManager::T4_QUEST_INFO_UPDATE, [this](platform::Event&) {
            if (!isDisposed()) {
                showTiles();
            }
        });
}

void T4QuestProgressBar::getQuestData() {
    auto& manager = T4KingdomManager::instance();
    _questCount = manager.getActiveT4CrafterMacroQuestCount();
    const auto island =
        vess::managers::islands::UserIslandManager::instance().getIslandInfo(manager.activeT4IslandKey());
    platform::amf::Value values = platform::amf::Value::object();
    values.set("questCount", platform::amf::Value(std::to_string(_questCount)));
    // An island that is not found gives an empty title in the text, and the count is still filled
    // in.
    values.set("islandTitle", platform::amf::Value(island ? island->text_title() : std::string()));
    titleText_ = r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
        TITLE_KEY, vess::datatypes::I18nGroupsEnum::QUEST_TEXT, values);
    setTitleText(titleText_);
    // This method may run more than once, and the check keeps a press from being answered twice.
    if (_collectBtn && !collect_.active()) {
        _collectBtn->setName("collectBtn");
        collect_ = _collectBtn->addEventListener(platform::MouseEvent::CLICK,
                                                 [this](platform::Event&) { onCollect(); });
    }
}

void T4QuestProgressBar::onCollect() {
    // A hidden button takes no press, so a second click after the first does nothing until
    // showTiles shows the button again.
    if (isDisposed() || !_collectBtn || !_collectBtn->visible()) {
        return;
    }
    // One reveal per press: the button goes with the popup the reveal closes.
    _collectBtn->setVisible(false);
    // This comes last because the reveal closes the popup, and this bar with it.
    T4KingdomManager::instance().onT4QuestSequenceComplete();
}

void T4QuestProgressBar::loadUnlockItemImage() {
    auto& manager = T4KingdomManager::instance();
    const auto island =
        vess::managers::islands::UserIslandManager::instance().getIslandInfo(manager.activeT4IslandKey());
    if (!island || !_rightBG) {
        return;
    }
    // The preview is sized in the background's own units: 300 wide at scale 1.5 asks for 200. A
    // scale of 0 counts as 1.
    const double sx = _rightBG->scaleX() != 0 ? _rightBG->scaleX() : 1;
    const double sy = _rightBG->scaleY() != 0 ? _rightBG->scaleY() : 1;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    (void)vess::managers::util::LoadImageUtil::loadImage(
        island->previewImagePath(), nullptr, nullptr, _rightBG->width() / sx, _rightBG->height() / sy,
        [this, weak](const std::shared_ptr<platform::Bitmap>& picture) {
            if (weak.lock() && !isDisposed()) {
                onUnlockItemImageLoaded(std::static_pointer_cast<platform::DisplayObject>(picture));
            }
        },
        nullptr, vess::managers::util::LoadImageUtil::SHOW_ALL);
}

std::vector<vess::ui::TileCreationData> T4QuestProgressBar::getQuestDescTileData() {
    // The tile factory is set before the base prepares its tile data, so that the steps are drawn
    // by T4QuestDescriptionTile. Each call of the factory makes a new tile.
    _tileClass = [] { return std::static_pointer_cast<vess::ui::ITile>(create<T4QuestDescriptionTile>()); };
    return TiledQuestProgressBar::getQuestDescTileData();
}

void T4QuestProgressBar::showTiles() {
    TiledQuestProgressBar::showTiles();
    if (_collectBtn) {
        // Decided again on every redraw, so a button hidden by a press returns if the line is
        // still ready for its reveal.
        _collectBtn->setVisible(T4KingdomManager::instance().isReadyForUnlock());
    }
}

int T4QuestProgressBar::getCurrentQuestIndex() const {
    // The tiles compare themselves with this same index, so the bar's current step and the marked
    // tile agree.
    return T4KingdomManager::instance().getActiveCraftQuestIndex();
}

void T4QuestProgressBar::cleanUp() {
    // Assigning an empty handle ends the listening. The popup may call this before dispose does,
    // and the second call then finds nothing left to remove.
    infoUpdate_ = {};
}

void T4QuestProgressBar::dispose() {
    cleanUp();
    collect_ = {};
    TiledQuestProgressBar::dispose();
}

} // namespace vess::t4::ui::view
