#pragma once

#include <memory>
#include <string>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "r51core/ui/core/UIComponent.h"

namespace platform {
class DisplayObject;
class Event;
class Sprite;
} // namespace platform

namespace r51core::ui {

// A tooltip: a component with an optional background and an arrow, placed next to a target with
// its arrow on one of eight sides or corners (TooltipPositionEnum), and pulled back into an area
// that reaches 150 beyond each edge of the application, taken when the tooltip is made.
class BaseTooltip : public UIComponent {
public:
    static constexpr const char* QUALIFIED_NAME = "r51core.ui.base.tooltips::BaseTooltip";
    static constexpr double AREA_PADDING = 150;

    explicit BaseTooltip(ConstructionKey key, bool disableMouseInteraction = false);
    ~BaseTooltip() override;

    // Dispose the tooltip when it leaves its layer.
    bool disposeWhenRemoved = false;

    // `point` is rounded in place. With `expectedParent` it is in that container's coordinates.
    virtual void position(platform::Point& point, const std::string& arrowPos, double arrowOffset = 0,
                          const platform::DisplayObject* expectedParent = nullptr);
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& background() const { return background_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& arrow() const { return arrow_; }
    void setSize(double w, double h);
    [[nodiscard]] const platform::Rectangle& bounds() const { return bounds_; }

    // The overshoot of a span beyond the area, cut toward zero; subtracting it pulls the span back.
    [[nodiscard]] int offsetX(double xMin, double xMax) const;
    [[nodiscard]] int offsetY(double yMin, double yMax) const;

    void onPointer(platform::Event& e);

protected:
    // Background, then arrow, into the display; presses on the tooltip stop there.
    virtual void init();
    // Sizes the tooltip to its contents.
    virtual void adjustWidthHeight() {}
    void render() override;
    void onRemovedFromLayer() override;

    std::shared_ptr<platform::Sprite> background_;
    std::shared_ptr<platform::Sprite> arrow_;
    int startingRotation = 0;
    int leftMultiplier = -1;
    int rightMultiplier = 1;
    int leftPadding = 2;
    int rightPadding = 3;
    int bottomMultiplier = -1;
    int topMultiplier = 1;
    int bottomPadding = 2;
    int topPadding = 2;

private:
    platform::Rectangle bounds_;
};

} // namespace r51core::ui
