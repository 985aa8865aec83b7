#pragma once

#include <memory>

namespace platform {
class DisplayObject;
}

namespace vess::ui {

// Something that stands for a display sprite living elsewhere (the progress bars, the tiles).
class ISpriteHolder {
public:
    virtual ~ISpriteHolder() = default;
    [[nodiscard]] virtual const std::shared_ptr<platform::DisplayObject>& sprite() const = 0;
};

} // namespace vess::ui
