#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace vess::ui::components::hud {

class T3PromoIcon;

// The HUD's right icon column: from level 4 on, the promotion icon of the running time-limited
// scene, at most one at a time. When the scene expires its icon slides out by its own width and
// the column looks for the next scene.
class MiscIconsColumn final : public ColumnContainer {
public:
    static constexpr int PROMO_LEVEL = 4;
    static constexpr double EXPIRY_SLIDE = 0.5;

    explicit MiscIconsColumn(ConstructionKey key);

    [[nodiscard]] const std::shared_ptr<T3PromoIcon>& icon() const { return icon_; }

    void dispose() override;

protected:
    void constructed() override;

private:
    void checkLevel();
    void waitForScenes();
    void tryAdd();
    void onSceneExpired();

    std::shared_ptr<T3PromoIcon> icon_;
    platform::ScopedListener userStateReady_;
    platform::ScopedListener levelUpdate_;
    platform::ScopedListener initDone_;
    platform::ScopedListener newScene_;
    platform::ScopedListener expired_;
};

} // namespace vess::ui::components::hud
