#pragma once

#include <memory>
#include <string>

#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorView.h"

namespace vess::ui::popups::sceneSelector {

// The scene selector popup: its view is made with it, so that the kingdom and the material can be
// set before it is displayed. The back key closes it; it never rises above the screen's top.
class SceneSelectorPopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::SceneSelectorPopup";

    explicit SceneSelectorPopup(
        ConstructionKey key, SceneSelectorViewShared::Sources sources = SceneSelectorViewShared::fromGame());

    void setCurrentIslandKey(const std::string& islandKey);
    void setSelectedMaterial(const std::string& materialKey);
    [[nodiscard]] const std::shared_ptr<SceneSelectorView>& sceneSelectorView() const { return view_; }
    void alignY() override;

protected:
    void render() override;

private:
    std::shared_ptr<SceneSelectorView> view_;
};

} // namespace vess::ui::popups::sceneSelector
