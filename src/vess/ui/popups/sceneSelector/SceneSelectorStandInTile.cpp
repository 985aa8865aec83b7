/*
 * Draws a two-sided scene tile from a rectangle and a text field. createUI reads the tile's data
 * into the name, rewards, lock and glow members, and drawFace repaints from them, both there and
 * on each accepted flip.
 */
#include "vess/ui/popups/sceneSelector/SceneSelectorStandInTile.h"

#include "backend/VO/SceneVO.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "vess/managers/UserUnlocksManager.h"

namespace vess::ui::popups::sceneSelector {

SceneSelectorStandInTile::SceneSelectorStandInTile(ConstructionKey key) : UITile(key) {
    tileWidth_ = SIZE;
    // With SIZE at 200 the tile is 200 wide and 120 high.
    tileHeight_ = SIZE * 0.6;
}

void SceneSelectorStandInTile::createUI() {
    const auto& d = data();
    const auto scene = d.isObject() ? d.get("sceneVO") : platform::amf::Value();
    if (scene.isObject()) {
        auto record = backend::VO::SceneVO::from(scene);
        name_ = record ? backend::VO::textOf(record->name) : std::string();
        int shown = 0;
        for (const auto& reward : record ? record->material_rewards : decltype(record->material_rewards){}) {
            // Null rewards are passed over before the counter moves, so they do not use up one of
            // the four places.
            if (reward && shown++ < 4) {
                rewards_ += (rewards_.empty() ? "" : "\n") + backend::VO::textOf(reward->rewardTypeKey);
            }
        }
        // The scene's name is the unlock key. Without scene data this is not reached and the tile
        // counts as unlocked.
        locked_ = !managers::UserUnlocksManager::instance().isUnlocked(2, name_);
    }
    // Must follow the lock check, since a locked scene does not glow even when the data asks for
    // it.
    glows_ = d.isObject() && d.get("showGlow").isBoolean() && d.get("showGlow").asBool() && !locked_;
    face_ = std::make_shared<platform::Shape>();
    label_ = std::make_shared<platform::TextField>();
    label_->setWidth(tileWidth_ - 16);
    label_->setHeight(tileHeight_ - 16);
    label_->setX(8);
    label_->setY(8);
    label_->setWordWrap(true);
    label_->setMultiline(true);
    addChild(face_);
    addChild(label_);
    drawFace();
    UITile::createUI();
}

void SceneSelectorStandInTile::setIsFlipped(bool value) {
    // A locked tile ignores both directions and keeps the side it has.
    if (locked_) {
        return;
    }
    flipped_ = value;
    drawFace();
}

std::string SceneSelectorStandInTile::text() const {
    return label_ ? label_->text() : std::string();
}

void SceneSelectorStandInTile::drawFace() {
    // A flip before createUI or after dispose only stores the side; createUI then draws with it.
    if (!face_ || !label_) {
        return;
    }
    auto& g = *face_->graphics();
    g.clear();
    // Drawn first and 4 larger on each side, so the face painted next covers all but a rim.
    if (glows_) {
        g.beginFill(0xE0B030);
        g.drawRect(-4, -4, tileWidth_ + 8, tileHeight_ + 8);
        g.endFill();
    }
    // The locked colour takes precedence over that of the flipped side.
    g.beginFill(locked_ ? 0x807868 : flipped_ ? 0x4A6A8A : 0xD8C8A0);
    g.drawRect(0, 0, tileWidth_, tileHeight_);
    g.endFill();
    label_->setText(flipped_ ? rewards_ : name_);
}

void SceneSelectorStandInTile::dispose() {
    UITile::dispose();
    face_.reset();
    label_.reset();
}

} // namespace vess::ui::popups::sceneSelector
