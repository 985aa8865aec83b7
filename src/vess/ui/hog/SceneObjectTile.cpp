/*
 * Shows a title with its count, or a clock while the tile is special. Once the clip has arrived
 * its children are looked up, and each refresh then rebuilds the label from the current names and
 * the flip and special states.
 */
#include "vess/ui/hog/SceneObjectTile.h"

#include "backend/seams/SeamRegistry.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"

namespace vess::ui::hog {

SceneObjectTile::SceneObjectTile(ConstructionKey key, BaseObjectListLayOut* parent,
                                 audio::IAudioManager* audio)
    : BaseSceneObjectTile(key, parent, audio) {
    assetDesc = datatypes::VessAssetDescriptorEnum::sceneObjTile();
    specialAssetDesc = datatypes::VessAssetDescriptorEnum::specialSceneObjTile();
}

void SceneObjectTile::onAssetsArrived() {
    BaseSceneObjectTile::onAssetsArrived();
    if (_tileUI) {
        itemNameTf_ = std::dynamic_pointer_cast<platform::TextField>(_tileUI->getChildByName("item_name"));
        if (itemNameTf_) {
            // Taken before any text is set, so every later shrink is measured against the authored
            // width.
            defaultWidth_ = itemNameTf_->width();
        }
        _clock = _tileUI->getChildByName("clock");
    }
    refreshUI();
    setTileReady();
}

// Two objects titled "Key" give "Key x2" and one gives "Key"; an object without a title shows its
// raw name, and a tile without names gives an empty string.
std::string SceneObjectTile::labelText() const {
    const auto name = currentItemName();
    if (!name) {
        return {};
    }
    const auto title = parentSp ? parentSp->titleOf(*name) : std::nullopt;
    std::string text = title.value_or(*name);
    if (numItems() > 1) {
        text += " x" + std::to_string(numItems());
    }
    return text;
}

void SceneObjectTile::refreshUI() {
    BaseSceneObjectTile::refreshUI();
    if (!_tileUI) {
        return;
    }
    const bool flipping = isFlipping();
    if (itemNameTf_) {
        setText(labelText());
        // Label and clock replace each other, and both stay hidden during a flip.
        itemNameTf_->setVisible(!isMarkedSpecial() && !flipping);
    }
    if (_clock) {
        _clock->setVisible(isMarkedSpecial() && !flipping);
    }
}

void SceneObjectTile::setText(const std::string& text) {
    // An empty label keeps the last text in the field.
    if (text.empty() || text == shownText_) {
        return;
    }
    auto format = itemNameTf_->defaultTextFormat();
    // Zero means no size is stored yet. Later texts restore it before shrinking: if 20 was shrunk
    // to 14, the next title starts from 20 again.
    if (_defaultFontSize == 0) {
        _defaultFontSize = format.size.value_or(0);
    } else {
        format.size = _defaultFontSize;
        itemNameTf_->setDefaultTextFormat(format);
        itemNameTf_->setTextFormat(format);
    }
    itemNameTf_->setText(text);
    GameText::shrinkTextSizeToWidth(*itemNameTf_, defaultWidth_);
    shownText_ = text;
}

void SceneObjectTile::showMainLayer() {
    BaseSceneObjectTile::showMainLayer();
    auto& tutorial = vess::managers::TutorialStatus::get();
    if (isMarkedSpecial() && !tutorial.isTutorialPlaying() &&
        !tutorial.isTutorialPlayed(BaseObjectListLayOut::LSD_SCENE_TUTORIAL)) {
        // Nothing here records the announcement, so it repeats each time the layer is shown until
        // the tutorial is playing or played.
        r51core::managers::GlobalEventManager::instance().dispatchEvent(SpecialTileAppearedEvent(this));
    }
}

} // namespace vess::ui::hog
