#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Rectangle.h"
#include "vess/tutorial/ui/highlightUI/CutHighlightBaseUI.h"

namespace vess::tutorial::ui::highlightUI {

// The rectangular cut, in design units (callers divide stage bounds by the UI scale), with hard
// edges; taps on the edges are inside, and a rectangle of negative size takes none. `updateUI`
// moves the cut; the redrawn dim then lies above the arrow.
class RectangleCutHighlightUI : public CutHighlightBaseUI {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.tutorial.ui.highlightUI::RectangleCutHighlightUI";

    [[nodiscard]] static std::shared_ptr<RectangleCutHighlightUI> make(const platform::Rectangle& rect,
                                                                       ClickFunction clickFunction,
                                                                       double alpha = DEFAULT_ALPHA,
                                                                       std::string arrowLoc = {});

    RectangleCutHighlightUI(ConstructionKey key, const platform::Rectangle& rect, ClickFunction clickFunction,
                            double alpha, std::string arrowLoc);

    void updateUI(const platform::Rectangle& geometry) override;
    [[nodiscard]] platform::Rectangle rectangle() const {
        return {_rectangleX, _rectangleY, _rectangleWidth, _rectangleHeight};
    }
    [[nodiscard]] std::optional<platform::Point> cutCentreOnStage() const override;

protected:
    void drawPrimaryCutLayer() override;
    void positionArrow() override;
    [[nodiscard]] bool checkPointIn(double x, double y) const override;

private:
    static constexpr std::int32_t ARROW_PADDING = 10;
    void place(bool add);

    double _rectangleHeight;
    double _rectangleWidth;
    double _rectangleX;
    double _rectangleY;
};

} // namespace vess::tutorial::ui::highlightUI
