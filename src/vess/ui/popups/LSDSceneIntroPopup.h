#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "vess/ui/popups/SceneIntroPopup.h"

namespace vess::ui::popups {

// The intro of a chain of modules: the two-layer view of its first two scenes; Play starts the
// whole chain through the opener's callback.
class LSDSceneIntroPopup : public SceneIntroPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::LSDSceneIntroPopup";

    LSDSceneIntroPopup(ConstructionKey key, std::vector<std::shared_ptr<backend::VO::SceneVO>> sceneVOs,
                       std::function<void()> playCB);

    [[nodiscard]] const std::vector<std::shared_ptr<backend::VO::SceneVO>>& sceneVOs() const {
        return sceneVOs_;
    }

protected:
    void render() override;
    // The base's single view is not made.
    [[nodiscard]] std::shared_ptr<SceneIntroView> createDisplay(const std::shared_ptr<backend::VO::SceneVO>&,
                                                                const std::function<void()>&) override {
        return nullptr;
    }
    [[nodiscard]] virtual std::shared_ptr<SceneIntroView>
    createLSDDisplay(const std::vector<std::shared_ptr<backend::VO::SceneVO>>& sceneVOs,
                     const std::function<void()>& playCB);

private:
    std::vector<std::shared_ptr<backend::VO::SceneVO>> sceneVOs_;
};

} // namespace vess::ui::popups
