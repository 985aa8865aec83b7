#include "vess/ui/popups/sceneSelector/SceneSelectorPopup.h"

#include <utility>

#include "backend/seams/ISceneSelector.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "r51core/popups/PopupManager.h"
#include "vess/ui/popups/sceneSelector/IslandScenesIconColumn.h"

namespace vess::ui::popups::sceneSelector {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SceneSelectorPopup>(SceneSelectorPopup::QUALIFIED_NAME,
                                                                          {});
    return true;
}();

// The HUD menu's play button: a new selector on the popup queue, for no kingdom and no material.
class QueuedSceneSelector final : public backend::seams::ISceneSelector {
public:
    void showSceneSelector() override {
        r51core::popups::PopupManager::instance().displayPopup(
            r51core::ui::UIComponent::create<SceneSelectorPopup>());
    }
};
} // namespace

SceneSelectorPopup::SceneSelectorPopup(ConstructionKey key, SceneSelectorViewShared::Sources sources)
    : VessPopup(key),
      view_(r51core::assets::WaitingForAssetsSprite::create<SceneSelectorView>(std::move(sources))) {
    closeButtonAndr_ = true;
}

void SceneSelectorPopup::install() {
    backend::seams::SeamRegistry::instance().set<backend::seams::ISceneSelector>(
        std::make_shared<QueuedSceneSelector>());
}

void SceneSelectorPopup::setCurrentIslandKey(const std::string& islandKey) {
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
    if (y() < 0) {
        setY(0);
    }
}

} // namespace vess::ui::popups::sceneSelector
