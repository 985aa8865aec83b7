/*
 * Runs the life of a cut overlay, from taking over input to giving it back. `build` holds the
 * input switches, draws the catcher and waits until the arrow is ready or has failed; `populateUI`
 * then has the subclass draw its cut and place the arrow, and starts listening for stage clicks. A
 * click that `checkPointIn` accepts runs the callback and takes the overlay off its layer. A
 * shared list of weak pointers lets `current` find the newest overlay still shown.
 */
#include "vess/tutorial/ui/highlightUI/CutHighlightBaseUI.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/tutorial/ui/TutorialArrow.h"
#include "vess/tutorial/ui/highlightUI/GameArea.h"
#include "vess/ui/LayerEnum.h"

namespace vess::tutorial::ui::highlightUI {

namespace {

// The initialiser runs for its side effect, registering both classes during static initialisation.
[[maybe_unused]] const bool registered = [] {
    auto& classes = platform::ClassRegistry::instance();
    classes.registerClass<HighlightBaseUI>(HighlightBaseUI::QUALIFIED_NAME, {});
    classes.registerClass<CutHighlightBaseUI>(CutHighlightBaseUI::QUALIFIED_NAME, {});
    return true;
}();

// The overlays built, newest last; held weakly, so the list never keeps one alive.
std::vector<std::weak_ptr<CutHighlightBaseUI>>& built() {
    static std::vector<std::weak_ptr<CutHighlightBaseUI>> list;
    // Set up on the first call, so the list is registered once for clearing at a process reset.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::tutorial::ui::highlightUI::CutHighlightBaseUI", [] { list.clear(); });
    return list;
}

} // namespace

// The display starts as an empty sprite that the layers are added to later. A NaN alpha stands for
// the default.
CutHighlightBaseUI::CutHighlightBaseUI(ConstructionKey key, ClickFunction clickFunction, double alpha,
                                       std::string arrowLoc)
    : HighlightBaseUI(key, std::make_shared<platform::Sprite>(), 0),
      _alpha(std::isnan(alpha) ? DEFAULT_ALPHA : alpha), _clickFunction(std::move(clickFunction)),
      _arrowLoc(std::move(arrowLoc)) {}

CutHighlightBaseUI::~CutHighlightBaseUI() = default;

void CutHighlightBaseUI::build() {
    _uiInitialized = false;
    gpuTouch_.hold();
    gestures_.hold();
    // The factor from stage pixels to design units at first, 0.5 at UI scale 2; the subclasses
    // change it when they draw.
    uiScaleFactor = 1 / r51core::device::StageReference::stageUIscaleX();
    _bottomLayer = std::make_shared<platform::Sprite>();
    drawCatcher();
    display()->addChildAt(_bottomLayer, 0);

    _arrow = TutorialArrow::make();
    // An arrow that has already settled is handled at once instead of waiting for an event.
    if (_arrow->isAllReady() || _arrow->failed()) {
        populateUI();
    } else {
        arrowReady_ = _arrow->addEventListener(TutorialArrow::ASSETS_READY_EVENT, [this](platform::Event&) {
            // Whichever event comes first drops both listeners, so the other cannot populate the
            // overlay again.
            arrowReady_ = platform::ScopedListener();
            arrowFailed_ = platform::ScopedListener();
            populateUI();
        });
        arrowFailed_ = _arrow->addEventListener(TutorialArrow::ARROW_FAILED_EVENT, [this](platform::Event&) {
            arrowReady_ = platform::ScopedListener();
            arrowFailed_ = platform::ScopedListener();
            platform::trace("CutHighlightBaseUI: the cut is drawn without its arrow");
            populateUI();
        });
    }
    auto self = std::static_pointer_cast<CutHighlightBaseUI>(shared_from_this());
    auto& list = built();
    // Dropping dead entries on each build keeps the list from growing over a long session.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& w) { return w.expired(); }),
               list.end());
    list.push_back(self);
    if (const auto& layer = vess::ui::LayerEnum::tutorialLayer()) {
        layer->addComponent(self);
    }
}

void CutHighlightBaseUI::drawCatcher() {
    const auto area = GameArea::rect();
    auto& g = *_bottomLayer->graphics();
    // Cleared first because `updateUI` draws again on the same sprite.
    g.clear();
    g.beginFill(0x333333, 0.001);
    g.drawRect(0, 0, area.width, area.height);
    g.endFill();
    _bottomLayer->setX(0);
    _bottomLayer->setY(0);
}

void CutHighlightBaseUI::drawTopLayer(const std::function<void(platform::Graphics&)>& hole) {
    const auto area = GameArea::rect();
    // Makes a new sprite on each call, so a caller that redraws has to take the old one off the
    // display first.
    _topLayer = std::make_shared<platform::Sprite>();
    auto& g = *_topLayer->graphics();
    // One fill of both shapes: the even-odd rule leaves the cut as a hole in the dimmed area.
    g.beginFill(0x333333, 1);
    g.drawRect(0, 0, area.width, area.height);
    hole(g);
    g.endFill();
    // The fill is opaque and the dimming comes from the sprite's alpha.
    _topLayer->setAlpha(_alpha);
    display()->addChild(_topLayer);
}

void CutHighlightBaseUI::populateUI() {
    // Guards against a second drawing and against an arrow that settles after the overlay was
    // disposed.
    if (_uiInitialized || isDisposed()) {
        return;
    }
    // The cut comes first: it settles the geometry in design units, and the arrow added afterwards
    // lies above the dimmed layer.
    drawPrimaryCutLayer();
    if (_arrow && !_arrow->failed()) {
        positionArrow();
    }
    // Set before the event goes out, so a UI_READY listener can already ask for the cut's centre.
    _uiInitialized = true;
    display()->dispatchEvent(platform::Event(UI_READY));
    if (auto* stage = r51core::device::StageReference::stage()) {
        stageClick_ = stage->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
            if (auto* mouse = dynamic_cast<platform::MouseEvent*>(&e)) {
                onStageClick(*mouse);
            }
        });
    }
}

void CutHighlightBaseUI::placeArrow(double x, double y, double rotation, bool add) {
    if (!_arrow || _arrowLoc.empty()) {
        return;
    }
    // Without `add`, an arrow already on the display is moved and keeps its depth.
    if (add) {
        display()->addChild(_arrow);
    }
    _arrow->setX(x);
    _arrow->setY(y);
    _arrow->setRotation(rotation);
}

bool CutHighlightBaseUI::arrowShown() const {
    return _arrow && _arrow->parent() == display().get();
}

void CutHighlightBaseUI::onStageClick(platform::MouseEvent& event) {
    // A tap outside the cut leaves the listener in place, and the overlay goes on waiting.
    if (!checkPointIn(event.stageX, event.stageY)) {
        return;
    }
    event.stopImmediatePropagation();
    // The callback may drop the last hold on this overlay (its action ends); keep it for the call.
    auto self = shared_from_this();
    // Removed before the callback, so a click raised during it cannot run it twice.
    removeClickListener();
    if (_clickFunction) {
        auto callback = _clickFunction;
        callback();
    }
    // Comes after the callback on purpose: an overlay built there takes its holds before these are
    // released, so the counted switches do not turn input back on in between.
    removeFromLayer();
}

void CutHighlightBaseUI::removeClickListener() {
    stageClick_ = platform::ScopedListener();
}

void CutHighlightBaseUI::removeFromLayer() {
    // After a tap `dispose` comes through here again, and the missing parent then skips the
    // removal.
    if (auto* layer = parent()) {
        auto self = shared_from_this();
        layer->removeComponent(*this);
    }
    // Given back whichever way the overlay leaves: a tap, its step's end or a reset.
    gestures_.release();
    gpuTouch_.release();
}

std::optional<platform::Point> CutHighlightBaseUI::outsidePointOnStage() const {
    if (!_uiInitialized) {
        return std::nullopt;
    }
    const auto area = GameArea::rect();
    const double s = r51core::device::StageReference::stageUIscaleX();
    const double w = area.width * s;
    const double h = area.height * s;
    // Tries the corners slightly inset: an area of 1000 by 600 at UI scale 2 gives (2, 2), (1997,
    // 2), (2, 1197) and (1997, 1197). If the cut covers all four, there is no answer.
    for (const auto& p : {platform::Point{2, 2}, platform::Point{w - 3, 2}, platform::Point{2, h - 3},
                          platform::Point{w - 3, h - 3}}) {
        if (!checkPointIn(p.x, p.y)) {
            return p;
        }
    }
    return std::nullopt;
}

std::shared_ptr<CutHighlightBaseUI> CutHighlightBaseUI::current() {
    auto& list = built();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // An overlay may outlive its time on the layer, so a live pointer without a parent is
        // passed over.
        if (auto overlay = it->lock(); overlay && overlay->parent() != nullptr) {
            return overlay;
        }
    }
    return nullptr;
}

void CutHighlightBaseUI::dispose() {
    // The listeners capture `this`, so they go before anything is torn down.
    removeClickListener();
    arrowReady_ = platform::ScopedListener();
    arrowFailed_ = platform::ScopedListener();
    removeFromLayer();
    if (_arrow) {
        _arrow->dispose();
    }
    HighlightBaseUI::dispose();
}

} // namespace vess::tutorial::ui::highlightUI
