/*
 * Adopts one piece of art as a child, sizes the band once at construction, and lets the art go
 * before the sprite base is disposed.
 */
#include "vess/quests/ui/conversation/ConversationPopupGradientComponent.h"

#include <utility>

#include "r51core/Game.h"
#include "r51core/device/StageReference.h"

namespace vess::quests::ui::conversation {

ConversationPopupGradientComponent::ConversationPopupGradientComponent(
    std::shared_ptr<platform::gpu::DisplayObject> art)
    : art_(std::move(art)) {
    setName("gradient");
    setTouchable(false);
    if (art_) {
        art_->setX(0);
        art_->setY(0);
        addChild(art_);
        // Art of zero width offers nothing to scale, so the band's width is then left alone.
        if (art_->width() > 0) {
            setWidth(1.2 * r51core::Game::appWidth() * r51core::device::StageReference::stageUIscaleX());
        }
    }
}

void ConversationPopupGradientComponent::dispose() {
    if (art_) {
        removeChild(art_.get(), true);
        art_.reset();
    }
    Sprite::dispose();
}

} // namespace vess::quests::ui::conversation
