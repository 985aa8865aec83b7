#pragma once

#include <memory>

#include "platform/gpu/Sprite.h"

namespace vess::quests::ui::conversation {

// The gradient band behind the GPU dialog box: the conversation bundle's "gradient", made 1.2 times
// the visible width (in GPU pixels) wide when it is made. It takes no touches.
class ConversationPopupGradientComponent : public platform::gpu::Sprite {
public:
    // `art` may be null: the band is then empty.
    explicit ConversationPopupGradientComponent(std::shared_ptr<platform::gpu::DisplayObject> art);

    [[nodiscard]] const std::shared_ptr<platform::gpu::DisplayObject>& art() const { return art_; }
    void dispose() override;

private:
    std::shared_ptr<platform::gpu::DisplayObject> art_;
};

} // namespace vess::quests::ui::conversation
