#pragma once

#include <memory>
#include <string>

#include "platform/display/Rectangle.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/CircleCutHighlightAction.h"

namespace vess::entities {
class WorldObjectEntity;
}
namespace vess::worldengine {
class WorldObjectRenderer;
}
namespace vess::entities::entityTypes::structures {
class StructureEntity;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// A circle over an island or a building of a GPU-drawn map. The target is found first, then the
// circle is worked out from its bounds on the stage; the tap ends the step (members act first).
// While the overlay is up the map takes no touches, so the circle never needs to follow it.
class BaseWorldObjectHightlightAction : public base::CircleCutHighlightAction {
public:
    struct Circle {
        platform::Point centre;
        double radius = 0;
        // The bounds the circle was worked out from, after any scaling.
        platform::Rectangle bounds;
    };
    // The base rule: the bounds scaled about their centre by the UI scales, radius 1.2 times half
    // the larger scaled side.
    [[nodiscard]] static Circle worldCircle(const platform::Rectangle& stageBounds, double scaleX,
                                            double scaleY);
    // The rule of the island and the character: unscaled bounds, radius `factor` times half the
    // larger side, the centre moved right by `shiftX`.
    [[nodiscard]] static Circle plainCircle(const platform::Rectangle& stageBounds, double factor,
                                            double shiftX = 0);
    // A circle an overlay can show: centre and radius numbers, radius above 0.
    [[nodiscard]] static bool isDrawable(const Circle& circle);

    [[nodiscard]] const std::shared_ptr<entities::WorldObjectEntity>& target() const {
        return _worldObjectEntity;
    }

    // The lookups, by the keys the members fix.
    [[nodiscard]] static std::shared_ptr<entities::WorldObjectEntity>
    playerBuilding(const std::string& baseKey);
    [[nodiscard]] static std::shared_ptr<entities::WorldObjectEntity>
    friendBuilding(const std::string& baseKey);
    [[nodiscard]] static std::shared_ptr<entities::WorldObjectEntity>
    worldIsland(const std::string& islandKey);

protected:
    friend class TutorialBaseAction;
    using base::CircleCutHighlightAction::CircleCutHighlightAction;

    // Finds the target before anything of the step is built; without one the step ends at once.
    void startStep() override;
    virtual void setWorldObjectEntity();
    void createCircleCutSprite() override;
    void onUIClicked() override;
    [[nodiscard]] std::shared_ptr<entities::entityTypes::structures::StructureEntity> building() const;

    std::shared_ptr<entities::WorldObjectEntity> _worldObjectEntity;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
