#pragma once

#include <memory>

#include "vess/ui/base/components/ProgressBarComponent.h"

namespace backend::VO {
class CraftingSlotVO;
}
namespace platform {
class TextField;
}

namespace vess::crafts::ui::components {

class CraftTileController;

// A crafting countdown on authored art: the fill "bar_mc" is scaled across and "time_tf" shows the
// time left. The workshop sets every bar reversed, so the fill is full when a craft starts and
// shrinks to the minimum scale as it ends: 1 - progress x (1 - minimum). A hidden bar keeps its last
// fill.
class ProgressBar : public vess::ui::ProgressBarScaleComponent {
public:
    static constexpr double DEFAULT_MINIMUM_SCALE = 0.2;

    // The art must outlive nothing: the bar holds it. Without a "bar_mc" the bar scales nothing.
    ProgressBar(ConstructionKey key, std::shared_ptr<platform::DisplayObject> art,
                double minScale = DEFAULT_MINIMUM_SCALE);

    // Progress and time from the controller; shown exactly while it crafts when allowed. A missing
    // controller changes nothing.
    void update(const CraftTileController* controller, bool allowVisibilityChange = true);
    // The same from a slot record; none sets the progress to 0 and hides the bar when allowed.
    void updateBySlot(const backend::VO::CraftingSlotVO* slot, bool allowVisibilityChange = true);
    void setTime(int seconds);
    // Passed on only while the bar is shown.
    void setProgress(double value, double total = 1) override;
    // True hides the bar and selects the short time form; false shows it with the full form.
    void setIsIdle(bool value);

    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& fill() const { return fill_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& timeTf() const { return timeTf_; }
    [[nodiscard]] bool shown() const;
    void show(bool value);

    void dispose() override;

private:
    std::shared_ptr<platform::DisplayObject> art_;
    std::shared_ptr<platform::DisplayObject> fill_;
    std::shared_ptr<platform::TextField> timeTf_;
    bool idle_ = false;
};

} // namespace vess::crafts::ui::components
