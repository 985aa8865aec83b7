#pragma once

#include <memory>
#include <string>

#include "vess/tutorial/ui/highlightUI/CutHighlightBaseUI.h"

namespace vess::tutorial::ui::highlightUI {

// The round cut: centre and radius given in stage pixels and held in design units once drawn, its
// edge softened by a blur. A tap exactly on the edge is outside.
class CircleCutHighlightUI : public CutHighlightBaseUI {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.tutorial.ui.highlightUI::CircleCutHighlightUI";
    static constexpr const char* NAN_ERROR =
        "Expecting valid data for circle cut. Origin coord or radius is NaN. ";

    // Throws (NAN_ERROR + info) before touching anything when the centre or radius is not a number.
    [[nodiscard]] static std::shared_ptr<CircleCutHighlightUI>
    make(platform::Point centre, double radius, ClickFunction clickFunction, double alpha = DEFAULT_ALPHA,
         std::string arrowLoc = {}, double insideCirclePadding = 0, const std::string& info = {});

    CircleCutHighlightUI(ConstructionKey key, platform::Point centre, double radius,
                         ClickFunction clickFunction, double alpha, std::string arrowLoc,
                         double insideCirclePadding);

    [[nodiscard]] double circleX() const { return _circleX; }
    [[nodiscard]] double circleY() const { return _circleY; }
    [[nodiscard]] double circleRadius() const { return _circleRadius; }
    [[nodiscard]] std::optional<platform::Point> cutCentreOnStage() const override;

protected:
    void drawPrimaryCutLayer() override;
    void positionArrow() override;
    [[nodiscard]] bool checkPointIn(double x, double y) const override;

private:
    double _circleX;
    double _circleY;
    double _circleRadius;
    double _insideCirclePadding;
};

} // namespace vess::tutorial::ui::highlightUI
