/*
 * Draws a vector emblem once around its own origin, then only moves and scales that sprite, at
 * construction and on each stage resize.
 */
#include "app/PlaceholderStage.h"

#include <algorithm>

#include "platform/core/Event.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace vessapp {

PlaceholderStage::PlaceholderStage(platform::Stage& stage) : stage_(stage) {
    stage_.setColor(BACKDROP);
    emblem_ = std::make_shared<platform::Sprite>();
    platform::Graphics& g = *emblem_->graphics();
    // A ring with a diamond inside, drawn around the emblem's origin in a 200-unit box.
    g.beginFill(RING);
    g.drawCircle(0, 0, 100);
    g.drawCircle(0, 0, 84);
    g.endFill();
    g.beginFill(CORE);
    g.moveTo(0, -60);
    g.lineTo(44, 0);
    g.lineTo(0, 60);
    g.lineTo(-44, 0);
    g.endFill();
    emblem_->setName("emblem");
    stage_.addChild(emblem_);
    // The listener hears only later resizes, so the first placement is made here.
    centre();
    onResize_ = stage_.addEventListener(platform::Event::RESIZE, [this](platform::Event&) { centre(); });
}

void PlaceholderStage::centre() {
    double side = std::min(stage_.stageWidth(), stage_.stageHeight());
    // The emblem has its drawn size when the shorter side is 640: a 1280 by 720 stage gives 1.125,
    // or 225 units across. The lower bound keeps the scale above zero on an empty stage.
    double scale = std::clamp(side / 640.0, 0.1, 4.0);
    emblem_->setScaleX(scale);
    emblem_->setScaleY(scale);
    emblem_->setX(stage_.stageWidth() / 2.0);
    emblem_->setY(stage_.stageHeight() / 2.0);
}

} // namespace vessapp
