#pragma once

namespace vess::clickHandlers {

// What the click handlers ask of the gameplay controller an island or a building entity holds:
// whether it is an island's controller, and to act on a tap. The island and building controllers
// implement it beside the entity's own controller interface.
class IClickActionController {
public:
    virtual ~IClickActionController() = default;
    [[nodiscard]] virtual bool isIslandController() const = 0;
    virtual void performActionOnClick() = 0;
};

} // namespace vess::clickHandlers
