#pragma once

#include <memory>
#include <string>

#include "vess/ui/popups/VessPopup.h"

namespace vess::ui::popups {

class SceneUnlockView;

// A scene's unlock by its crafted material, through the popup queue. Not closable by the back key.
class SceneUnlockPopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::SceneUnlockPopup";

    explicit SceneUnlockPopup(ConstructionKey key, std::string sceneName = "");

    [[nodiscard]] const std::string& sceneName() const { return sceneName_; }
    [[nodiscard]] std::shared_ptr<SceneUnlockView> view() const { return view_.lock(); }

protected:
    void render() override;

private:
    std::string sceneName_;
    std::weak_ptr<SceneUnlockView> view_;
};

} // namespace vess::ui::popups
