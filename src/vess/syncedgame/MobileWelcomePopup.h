#pragma once

#include <functional>

#include "vess/ui/popups/FullScreenPopup.h"

namespace vess::syncedgame {

// The first run's welcome, after the intro video: start the game, or log in with Facebook to fetch
// a game played elsewhere. In "VeryImportant"; the start action is handed to the view.
class MobileWelcomePopup : public ui::popups::FullScreenPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.syncedgame::MobileWelcomePopup";

    MobileWelcomePopup(ConstructionKey key, std::function<void()> startAction);

    // Shown independently over the dim overlay.
    static std::shared_ptr<MobileWelcomePopup> show(std::function<void()> startAction);

    void dispose() override;

protected:
    void render() override;

private:
    std::function<void()> startAction_;
};

} // namespace vess::syncedgame
