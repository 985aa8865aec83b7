/*
 * Adapts the output tile to a building level instead of a recipe. The level given at construction
 * waits until the object is complete, then goes through the tile data to the upgrade controller.
 * Each redraw lets the base hide its parts and then shows the title and level again.
 */
#include "vess/crafts/ui/tiles/UpgradeOutputTile.h"

#include <utility>

#include "backend/VO/StructureTypeVO.h"
#include "platform/display/DisplayObjectContainer.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/components/CraftUpgradeController.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::crafts::ui::tiles {

UpgradeOutputTile::UpgradeOutputTile(ConstructionKey key, std::shared_ptr<backend::VO::StructureTypeVO> svo)
    : CraftOutputTile(key), initialType_(std::move(svo)) {}

void UpgradeOutputTile::constructed() {
    // The base setup runs first. Moving the level out leaves the member empty, so it is handed
    // over once.
    CraftOutputTile::constructed();
    if (initialType_) {
        setTileData(nullptr, std::move(initialType_));
    }
}

std::shared_ptr<components::CraftTileController> UpgradeOutputTile::controllerFactory() {
    return std::make_shared<components::CraftUpgradeController>();
}

void UpgradeOutputTile::setStructureTypeVO(std::shared_ptr<backend::VO::StructureTypeVO> value) {
    CraftOutputTile::setStructureTypeVO(std::move(value));
    // Reads the stored member, as the argument has been moved from. Without an upgrade controller
    // the cast gives null and the step is skipped.
    if (auto upgrade = std::dynamic_pointer_cast<components::CraftUpgradeController>(controller_)) {
        upgrade->structureTypeVO = structureTypeVO_;
    }
    refresh();
}

void UpgradeOutputTile::createUI() {
    CraftOutputTile::createUI();
    if (actionButton_) {
        // Set before the refresh, so the button redraws as an upgrade button.
        actionButton_->isForUpgrade = true;
        actionButton_->refresh();
    }
    level_.textField = vess::ui::GameText::createFromChild(
        dynamic_cast<platform::DisplayObjectContainer*>(levelMc_.get()), "label_tf", std::string());
}

void UpgradeOutputTile::updateUI() {
    CraftOutputTile::updateUI();
    level_.update(structureTypeVO_.get());
    // Must follow the base redraw, whose hideUI hides both clips.
    for (const auto& clip : {titleMc_, levelMc_}) {
        if (clip) {
            clip->setVisible(true);
        }
    }
    if (discountMc_) {
        discountMc_->setVisible(false);
    }
    updateTitle();
}

void UpgradeOutputTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // The level display is released before the base lets go of the tile art that its text field
    // comes from.
    level_.dispose();
    CraftOutputTile::dispose();
}

} // namespace vess::crafts::ui::tiles
