#pragma once

#include <string>

#include "vess/ui/popups/VessPopup.h"

namespace vess::ui::popups {

// A newer version of the application exists. Without a close button it blocks: it shows itself at
// once on the super-priority layer, over a queue that it empties, moves under itself and pauses, as
// the last step of its construction. With one it is an ordinary popup of the queue.
class GameUpdatePopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::GameUpdatePopup";

    GameUpdatePopup(ConstructionKey key, std::string title, std::string message, bool showTwoButtons,
                    bool showXButton);

    // Centred horizontally by the base; it stays at the top of the game area.
    void alignY() override {}

protected:
    void runConstructorSteps() override;
    void render() override;

private:
    std::string title_;
    std::string message_;
    bool showTwoButtons_;
    bool showXButton_;
};

} // namespace vess::ui::popups
