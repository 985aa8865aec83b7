#pragma once

#include <memory>
#include <string>

#include "vess/ui/popups/sceneSelector/SceneSelectorTiles.h"
#include "vess/ui/tiles/UITile.h"

namespace platform {
class Shape;
class TextField;
} // namespace platform

namespace vess::ui::popups::sceneSelector {

// A plain play-scene tile for the selector until the flippable play-scene tile is built: the
// scene's name on its front, its first four material rewards' keys on its back, a gold rim when
// it glows for an unlocked scene. Data: {"sceneVO", "showGlow", "itemKey"}.
class SceneSelectorStandInTile : public vess::ui::UITile, public IFlippableSceneTile {
public:
    static constexpr double SIZE = 200;

    explicit SceneSelectorStandInTile(ConstructionKey key);

    [[nodiscard]] bool isSceneLocked() const override { return locked_; }
    [[nodiscard]] bool isFlipped() const override { return flipped_; }
    void setIsFlipped(bool value) override;
    [[nodiscard]] bool glows() const { return glows_; }
    [[nodiscard]] std::string text() const;

    void dispose() override;

protected:
    void createUI() override;

private:
    void drawFace();

    std::string name_;
    std::string rewards_;
    bool locked_ = false;
    bool flipped_ = false;
    bool glows_ = false;
    std::shared_ptr<platform::Shape> face_;
    std::shared_ptr<platform::TextField> label_;
};

} // namespace vess::ui::popups::sceneSelector
