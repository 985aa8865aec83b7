/*
 * Circles the qel island from its bounds, and treats a circle that cannot be drawn as a tap, so
 * the step does not wait on a cut that was never shown.
 */
#include "vess/tutorial/tutorialActions/highlightActions/QelIslandHighlightAction.h"

#include "vess/entities/WorldObjectEntity.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void QelIslandHighlightAction::setWorldObjectEntity() {
    _worldObjectEntity = worldIsland("qel");
}

void QelIslandHighlightAction::createCircleCutSprite() {
    // Bounds of 200 x 100 give a radius of 1.1 * 100 = 110.
    const auto circle = plainCircle(_worldObjectEntity->getBounds(), 1.1);
    if (!isDrawable(circle)) {
        onUIClicked();
        return;
    }
    showCircle(circle.centre, circle.radius, stepPadding());
}

} // namespace vess::tutorial::tutorialActions::highlightActions
