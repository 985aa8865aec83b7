/*
 * Wraps the scene selector's view in a popup and registers the popup's class by name. The setters
 * only store values in the view or its column, and render displays that view.
 */
#include "vess/ui/popups/sceneSelector/SceneSelectorPopup.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "r51core/popups/PopupManager.h"
#include "vess/ui/popups/sceneSelector/IslandScenesIconColumn.h"

namespace vess::ui::popups::sceneSelector {

namespace {
// Registration happens as this constant is initialised; nothing reads its value.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SceneSelectorPopup>(SceneSelectorPopup::QUALIFIED_NAME,
                                                                          {});
    return true;
}();

} // namespace

SceneSelectorPopup::SceneSelectorPopup(ConstructionKey key, SceneSelectorViewShared::Sources sources)
    : VessPopup(key),
      view_(r51core::assets::WaitingForAssetsSprite::create<SceneSelectorView>(std::move(sources))) {
    closeButtonAndr_ = true;
}

void SceneSelectorPopup::setCurrentIslandKey(const std::string& islandKey) {
    // The column reads this key in populateIsland, so a later change has no effect until it is
    // populated again.
    view_->islandIconColumn()->initialIslandKey = islandKey;
}

void SceneSelectorPopup::setSelectedMaterial(const std::string& materialKey) {
    view_->materialKey = materialKey;
}

void SceneSelectorPopup::render() {
    display(view_);
    VessPopup::render();
}

void SceneSelectorPopup::alignY() {
    VessPopup::alignY();
    // Clamped after the base has placed the popup: a y of -30 becomes 0.
    if (y() < 0) {
        setY(0);
    }
}

} // namespace vess::ui::popups::sceneSelector
