#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/components/hud/core/HUDValueComponent.h"

namespace vess::ui {
class ProgressBarScaleComponent;
}

namespace vess::ui::components::hud {

// The XP counter: the level, the total XP and a bar of the XP gained within the level. At the last
// level of the table, where no next threshold exists, the bar is full and the tooltip says 0 XP
// are still needed.
class ExperienceComponent : public HUDValueComponent {
public:
    static constexpr double BAR_MINIMUM_SCALE = 0.1;
    static constexpr double BAR_GROWTH_MS = 1000;

    explicit ExperienceComponent(ConstructionKey key);
    ~ExperienceComponent() override;

    [[nodiscard]] double getValue() const override;
    void update() override;
    // The origin of the "level" text, where XP rewards fly.
    [[nodiscard]] platform::Point getGlobalCoords() const override;

    [[nodiscard]] const std::shared_ptr<platform::TextField>& levelText() const { return levelText_; }
    [[nodiscard]] const std::shared_ptr<ProgressBarScaleComponent>& bar() const { return bar_; }

    void dispose() override;

protected:
    void buildFromClip() override;

private:
    std::shared_ptr<platform::TextField> levelText_;
    std::shared_ptr<platform::DisplayObject> xpHolder_;
    std::shared_ptr<ProgressBarScaleComponent> bar_;
    platform::ScopedListener xpListener_;
    platform::ScopedListener initializedListener_;
};

} // namespace vess::ui::components::hud
