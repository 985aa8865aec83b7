#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "vess/tutorial/ui/TutorialInputSwitch.h"
#include "vess/tutorial/ui/highlightUI/HighlightBaseUI.h"

namespace platform {
class MouseEvent;
class Sprite;
} // namespace platform

namespace vess::tutorial::ui {
class TutorialArrow;
}

namespace vess::tutorial::ui::highlightUI {

// A dimmed screen with one cut, an arrow at the cut, and one tap that counts: the one inside the
// cut. The overlay lies on the tutorial layer; an invisible catcher under the dimmed area swallows
// every tap, so nothing below reacts. While it is on its layer the GPU stage takes no touches and
// the runtime recognises no gestures (the map can be neither panned nor zoomed); it holds both
// counted switches from its build until it leaves its layer, by a tap or by its highlight.
//
// A tap inside the cut stops the click for later stage listeners, runs the callback (which may
// build the next overlay at once), releases input and leaves the layer; the overlay is not
// disposed. Taps are in stage pixels; the display lies in design units (pixels / UI scale).
class CutHighlightBaseUI : public HighlightBaseUI {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.tutorial.ui.highlightUI::CutHighlightBaseUI";
    static constexpr const char* UI_READY = "ui_ready";
    static constexpr double DEFAULT_ALPHA = 0.8;
    using ClickFunction = std::function<void()>;

    CutHighlightBaseUI(ConstructionKey key, ClickFunction clickFunction, double alpha, std::string arrowLoc);
    ~CutHighlightBaseUI() override;

    [[nodiscard]] bool uiInitialized() const { return _uiInitialized; }
    void removeClickListener();
    // Takes the overlay off its layer (if on one) and gives input back; it stays undisposed.
    void removeFromLayer();
    // Redraws the cut for a new geometry; only the rectangle overlay has one.
    virtual void updateUI(const platform::Rectangle& geometry) { static_cast<void>(geometry); }

    // Where a tap lands in the middle of the cut, and where one lands in a corner outside it, in
    // stage pixels (the console's taps); none before the cut is drawn.
    [[nodiscard]] virtual std::optional<platform::Point> cutCentreOnStage() const = 0;
    [[nodiscard]] std::optional<platform::Point> outsidePointOnStage() const;
    // The most recently built overlay still on its layer, or null.
    [[nodiscard]] static std::shared_ptr<CutHighlightBaseUI> current();

    [[nodiscard]] const std::shared_ptr<TutorialArrow>& arrow() const { return _arrow; }
    [[nodiscard]] bool arrowShown() const;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& bottomLayer() const { return _bottomLayer; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& topLayer() const { return _topLayer; }
    [[nodiscard]] double alpha() const { return _alpha; }
    [[nodiscard]] double scaleFactor() const { return uiScaleFactor; }
    [[nodiscard]] bool listening() const { return stageClick_.active(); }
    // Whether a tap at that stage point is inside the cut.
    [[nodiscard]] bool hits(double x, double y) const { return checkPointIn(x, y); }

    void dispose() override;

protected:
    // Builds and shows the overlay; the subclass's make calls it once its geometry is stored.
    void build();

    virtual void drawPrimaryCutLayer() {}
    virtual void positionArrow() {}
    [[nodiscard]] virtual bool checkPointIn(double x, double y) const {
        static_cast<void>(x);
        static_cast<void>(y);
        return true;
    }
    // The arrow's side (rotation) at a position, added to the display when `add`.
    void placeArrow(double x, double y, double rotation, bool add);
    // The game area's rectangle with a hole, in 0x333333 at `_alpha`, as `_topLayer`, on top.
    void drawTopLayer(const std::function<void(platform::Graphics&)>& hole);
    void drawCatcher();

    std::shared_ptr<platform::Sprite> _bottomLayer;
    std::shared_ptr<platform::Sprite> _topLayer;
    double uiScaleFactor = 2;
    double _alpha;
    ClickFunction _clickFunction;
    std::string _arrowLoc;
    std::shared_ptr<TutorialArrow> _arrow;
    bool _uiInitialized = false;

private:
    void populateUI();
    void onStageClick(platform::MouseEvent& event);

    TutorialInputSwitch::Hold gpuTouch_{TutorialInputSwitch::Kind::gpuTouch};
    TutorialInputSwitch::Hold gestures_{TutorialInputSwitch::Kind::gestures};
    platform::ScopedListener arrowReady_;
    platform::ScopedListener arrowFailed_;
    platform::ScopedListener stageClick_;
};

} // namespace vess::tutorial::ui::highlightUI
