#pragma once

#include <memory>
#include <vector>

#include "vess/ui/popups/views/SceneIntroView.h"

namespace vess::ui {
class RowContainer;
}

namespace vess::ui::popups {

// The intro of a chain of two layers: both layers' pictures side by side (a question mark for a
// second layer the player has not unlocked), both layers' rewards in the strip, and a title line
// of two texts around the special tile. Title, stars and energy are the top layer's; a third
// module and beyond are played but not shown.
class LSDSceneIntroView : public SceneIntroView {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups.views::LSDSceneIntroView";

    LSDSceneIntroView(ConstructionKey key, std::vector<Scene> sceneVOs, std::function<void()> playCB,
                      std::function<void()> close = nullptr);

    [[nodiscard]] const Scene& secondLayerScene() const { return secondScene_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& body() const { return body_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& questionMark() const {
        return questionMark_;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& specialTile() const { return specialTile_; }
    [[nodiscard]] const std::shared_ptr<RowContainer>& titleRow() const { return titleRow_; }
    [[nodiscard]] bool secondThumbLoaded() const { return secondThumbLoaded_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void updateLayout() override;
    void addSceneImage() override;
    void getRewardTileData() override;

private:
    void addTitleLine();

    Scene secondScene_;
    std::shared_ptr<platform::Sprite> body_;
    std::shared_ptr<platform::DisplayObjectContainer> thumbHolder2_;
    std::shared_ptr<platform::DisplayObject> questionMark_;
    std::shared_ptr<platform::Sprite> specialTile_;
    std::shared_ptr<platform::TextField> part1_;
    std::shared_ptr<platform::TextField> part2_;
    std::shared_ptr<RowContainer> titleRow_;
    bool secondThumbLoaded_ = false;
};

} // namespace vess::ui::popups
