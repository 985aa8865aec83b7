/*
 * Builds the top bar of a hidden-object scene from one piece of authored art and keeps its list,
 * counters, combo bar and score up to date. onAssetsArrived() looks up the named parts, re-stacks
 * them as children and resets the counters; updateLayout() then places them inside viewBounds. A
 * part that is not found stays null, so later methods check before use. Finds arrive as
 * removeSceneItem() and addToCombo(), whose bar drains through a chain of tweens, while the score
 * rolls up in a frame handler. The static members serve the back key, which has no HUD instance to
 * call.
 */
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "backend/seams/SeamRegistry.h"
#include "platform/amf/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/ui/hud/ComboBarTimerInfoParser.h"
#include "vess/HOG/ui/popups/HogExitConfirmationPopup.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/TutorialArrows.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"
#include "vess/ui/hog/BaseSceneObjectTile.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace vess::HOG::ui::hud {

// Shared by all HUD instances: refreshUI() turns it on, dispose() and resetAndroidState() turn it
// off.
bool BaseHOGSceneTopHudShared::_androidSceneReady = false;
// Holds the confirmation opened by the back key, so that resumeSceneAndroid() can close it; the
// one opened by the close button is not kept here.
std::shared_ptr<r51core::popups::Popup> BaseHOGSceneTopHudShared::popupExit;

namespace {
const char* const TAG = "BaseHOGSceneTopHudShared";

void logError(const std::string& text) {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, TAG, text);
}

// Depth first: the authored parts sit at different depths of the header.
std::shared_ptr<platform::DisplayObject> findPart(const platform::DisplayObjectContainer* root,
                                                  const std::string& name) {
    // A direct child wins over a deeper one of the same name; after that the first branch in child
    // order that has a match decides.
    if (!root) {
        return nullptr;
    }
    if (auto direct = root->getChildByName(name)) {
        return direct;
    }
    for (int i = 0; i < root->numChildren(); ++i) {
        if (auto* inner = dynamic_cast<const platform::DisplayObjectContainer*>(root->getChildAt(i).get())) {
            if (auto found = findPart(inner, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

// A part of the wrong type is treated like a missing one: it is logged and null comes back, so the
// rest of the HUD can still be built.
template <class T>
std::shared_ptr<T> part(const platform::DisplayObjectContainer* root, const std::string& name) {
    auto typed = std::dynamic_pointer_cast<T>(findPart(root, name));
    if (!typed) {
        logError("no \"" + name + "\" in the scene HUD art");
    }
    return typed;
}

// The locale's compatible font, so the digits and the label show in every script.
void useLocaleFont(platform::TextField& field) {
    auto format = field.defaultTextFormat();
    format.font = vess::datatypes::FontFamilyEnum::getLocaleCompatibleFont();
    // The default format applies to text set later, the second call to the characters already in
    // the field.
    field.setDefaultTextFormat(format);
    field.setTextFormat(format);
}

// Accepts null and parentless objects, so callers can pass parts that were not found.
void takeOut(const std::shared_ptr<platform::DisplayObject>& child) {
    if (child && child->parent()) {
        child->parent()->removeChild(child);
    }
}

// The back key reaches the running scene without a HUD at hand: the flow's hints are the module's.
vess::HOG::controllers::HintController* flowHints() {
    return vess::HOG::managers::HogManager::instance().scenePlay().hints().get();
}

// The popup opens even without hints. When there are hints their idle timer is locked, and
// resumeSceneAndroid() releases it again.
std::shared_ptr<r51core::popups::Popup> showExitConfirmation(vess::HOG::controllers::HintController* hints) {
    auto popup = r51core::ui::UIComponent::create<vess::HOG::ui::popups::HogExitConfirmationPopup>();
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup, true);
    if (hints) {
        hints->lockIdleTimer();
    }
    return popup;
}
} // namespace

BaseHOGSceneTopHudShared::BaseHOGSceneTopHudShared(ConstructionKey key, SceneTopHudInfo info,
                                                   std::function<void()> onUIReadyCB)
    : UIComponentSprite(key), info_(std::move(info)), _onUIReadyCB(std::move(onUIReadyCB)) {
    // Fills the table of drain times by combo level that startDrain() looks up.
    ComboBarTimerInfoParser::parseRule(combo_bar_time_intervals);
    viewBounds = visibleArea();
}

// The game's own size counts only when both sides are positive; otherwise the stage size is taken,
// and with no stage the rectangle is empty.
platform::Rectangle BaseHOGSceneTopHudShared::visibleArea() {
    if (r51core::Game::appWidth() > 0 && r51core::Game::appHeight() > 0) {
        return platform::Rectangle{0, 0, r51core::Game::appWidth(), r51core::Game::appHeight()};
    }
    if (auto* stage = r51core::device::StageReference::stage()) {
        return platform::Rectangle{0, 0, static_cast<double>(stage->stageWidth()),
                                   static_cast<double>(stage->stageHeight())};
    }
    return {};
}

BaseHOGSceneTopHudShared::~BaseHOGSceneTopHudShared() {
    // The frame handler captures this, so it must not outlive the object.
    stopScoreRollUp();
}

// Call this before the art arrives, because onAssetsArrived() is where the list becomes a child of
// the HUD. The run is set before populate(), so the list knows its flow when it fills.
void BaseHOGSceneTopHudShared::addSceneObjectLayout(
    const std::shared_ptr<vess::ui::hog::BaseObjectListLayOut>& layout) {
    _objListLayOut = layout;
    if (layout) {
        layout->setRun(info_.flow, this);
    }
    populate();
}

void BaseHOGSceneTopHudShared::populate() {
    if (_objListLayOut) {
        _objListLayOut->populateLayout();
    }
    invalidate();
}

void BaseHOGSceneTopHudShared::addAssetsRequired() {
    // With no descriptor nothing is queued here, and onAssetsArrived() takes its failure branch.
    if (hogHudBgAssetDesc) {
        addAssetToDownload(hogHudBgAssetDesc);
    }
    addDeviceSpecificAssets();
    UIComponentSprite::addAssetsRequired();
}

void BaseHOGSceneTopHudShared::onAssetsArrived() {
    art_ = hogHudBgAssetDesc ? getSpriteAsset(hogHudBgAssetDesc, nullptr, false) : nullptr;
    if (!art_) {
        logError("the scene HUD art did not come");
        showAssetFailurePopup();
        // The base class still gets its call on failure, but no part is looked up and the hints
        // are not initialized.
        UIComponentSprite::onAssetsArrived();
        return;
    }
    auto* root = art_.get();
    _headerBG = part<platform::Sprite>(root, "bg_mc");
    combo_ = part<platform::Sprite>(root, "combo_mc");
    // Looked up without logging, as any display object will do; if it is missing, updateLayout()
    // stops before placing anything.
    itemArea_ = findPart(root, "item_layout_mc");
    hintBtn_ = part<platform::Sprite>(root, "hint_mc");
    timer_ = part<platform::Sprite>(root, "timer_mc");
    closeBtnArt_ = part<platform::Sprite>(root, "close_btn");
    itemNumber_ = part<platform::TextField>(root, "item_number");
    sceneName_ = part<platform::TextField>(root, "scene_name");
    score_ = part<platform::TextField>(root, "score");
    if (combo_) {
        comboText_ = part<platform::TextField>(combo_.get(), "combo");
        if (comboText_) {
            comboText_->setText("");
        }
        auto bar = findPart(combo_.get(), "progressBar");
        // Where the bar has a mask, the mask is scaled and uncovers the bar without squeezing its
        // picture; otherwise the bar itself is scaled.
        comboMask_ = bar && bar->mask() ? bar->mask() : bar;
        if (!comboMask_) {
            logError("no \"progressBar\" in the combo bar");
        }
    }
    if (timer_) {
        // Both marks start hidden: the check appears when the found and total counts are equal,
        // the cross through showLsdCrossSprite().
        for (const char* mark : {"check", "cross"}) {
            if (auto child = findPart(timer_.get(), mark)) {
                child->setVisible(false);
            }
        }
    }
    if (closeBtnArt_) {
        _closeBtn = WaitingForAssetsSprite::create<vess::ui::popups::PopupCloseButton>(
            [this] { abortScene(); }, closeBtnArt_);
    }
    if (hintBtn_) {
        vess::ui::VessButton::convertToButton(hintBtn_);
    }

    // Bottom to top: the background, the list, the four controls taken out of the background, the
    // title, and the idle arrow over everything.
    for (const auto& child : {std::static_pointer_cast<platform::DisplayObject>(hintBtn_),
                              std::static_pointer_cast<platform::DisplayObject>(combo_),
                              std::static_pointer_cast<platform::DisplayObject>(closeBtnArt_),
                              std::static_pointer_cast<platform::DisplayObject>(timer_)}) {
        takeOut(child);
    }
    if (_headerBG) {
        takeOut(_headerBG);
        addChild(_headerBG);
    }
    if (_objListLayOut) {
        addChild(_objListLayOut);
    }
    if (hintBtn_) {
        addChild(hintBtn_);
    }
    if (combo_) {
        addChild(combo_);
    }
    if (_closeBtn) {
        addChild(_closeBtn);
    }
    if (timer_) {
        addChild(timer_);
    }
    initTextFields();
    // At the hint button's right edge with rotation 0, the arrow lies right of it, pointing left.
    _hintIdleArrow = vess::ui::TutorialArrows::make();
    if (_hintIdleArrow) {
        _hintIdleArrow->setVisible(false);
        addChild(_hintIdleArrow);
    }
    initComboBar();
    // Comes last because the controller receives this HUD and may use its parts, which all have to
    // be in place by now.
    if (info_.hints) {
        info_.hints->initializeHints(*this, info_.sceneName);
    }
    UIComponentSprite::onAssetsArrived();
}

void BaseHOGSceneTopHudShared::initTextFields() {
    auto& texts = r51core::managers::I18nManager::instance();
    if (sceneName_) {
        takeOut(sceneName_);
        addChild(sceneName_);
        sceneName_->setText(info_.title);
        // The field's own width is the limit, so a long title has to fit the room the art gives
        // it.
        vess::ui::GameText::shrinkTextSizeToWidth(*sceneName_, sceneName_->width());
    }
    // The counts and the score start from zero, but the fields stay blank for now; refreshUI()
    // later writes, for example, "0/12".
    _totalItemsInCurrScene = info_.totalItems;
    _objectsFound = 0;
    _currentScore = _scoreAtLastFrame = _scoreIncrement = _frameCount = scoreTarget_ = 0;
    if (itemNumber_) {
        useLocaleFont(*itemNumber_);
        itemNumber_->setText("");
    }
    if (score_) {
        score_->setText("");
    }
    layoutWideStage();
    if (hintBtn_) {
        if (auto label =
                std::dynamic_pointer_cast<platform::TextField>(findPart(hintBtn_.get(), "label_tf"))) {
            useLocaleFont(*label);
            label->setText(texts.getTextByKeyAndGroup("HINT_TEXT", "scenes"));
            // Five units less than the field's width leave some room beside the label.
            vess::ui::GameText::shrinkTextSizeToWidth(*label, label->width() - 5);
        }
    }
}

double BaseHOGSceneTopHudShared::stageWidthPx() const {
    auto* stage = r51core::device::StageReference::stage();
    return stage ? stage->stageWidth() : 0;
}

double BaseHOGSceneTopHudShared::stageHeightPx() const {
    auto* stage = r51core::device::StageReference::stage();
    return stage ? stage->stageHeight() : 0;
}

// Adjusts header and score to the stage in three cases: wider than 960, exactly 16:10 up to 960,
// and the rest, which includes having no stage, since the width is then 0.
void BaseHOGSceneTopHudShared::layoutWideStage() {
    if (!_headerBG || !score_ || !combo_) {
        return;
    }
    const double W = stageWidthPx();
    const double H = stageHeightPx();
    const double w0 = _headerBG->width();
    // The 16:10 stages are told by their exact ratio, as the art was laid out for them.
    const bool ratio1610 = W > 0 && H / W == 0.625;
    // Measured before any branch moves the score field, so it is still the authored edge.
    const double rightEdge = score_->x() + score_->width();
    if (W > 960) {
        if (W < w0) {
            // The header grows by the same ratio by which it exceeds the stage: 1200 on a 1000
            // wide stage becomes 1200 * 1.2 = 1440.
            _headerBG->setWidth(w0 * (w0 / W));
            score_->setX(combo_->x());
        } else {
            // Five percent wider than the stage: 1280 gives 1344. On a 16:10 stage a header that
            // was 1200 wide then also moves right by 144 / 2 = 72.
            _headerBG->setWidth(1.05 * W);
            if (ratio1610) {
                _headerBG->setX(_headerBG->x() + std::abs(_headerBG->width() - w0) / 2);
                score_->setX(combo_->x() + 0.08 * _headerBG->width());
            } else {
                score_->setX(combo_->x());
            }
        }
        // Children are placed in the header's unscaled units, so the scale is divided out: 1344 at
        // scale 1.12 is 1200 inside. The lower bound avoids a division by zero.
        const double headerWidth = _headerBG->width() / std::max(_headerBG->scaleX(), 1e-9);
        if (_headerBG->numChildren() > 2) {
            auto third = _headerBG->getChildAt(2);
            third->setX((headerWidth - third->width()) / 2);
        }
        if (itemNumber_) {
            itemNumber_->setX((headerWidth - itemNumber_->width()) / 2);
        }
    } else if (ratio1610) {
        score_->setX(combo_->x() + 0.1 * _headerBG->width());
    } else {
        // Grows to the left: the right edge stays where it was authored.
        scoreRightEdge_ = rightEdge;
    }
}

void BaseHOGSceneTopHudShared::initComboBar() {
    setFill(0);
    if (comboMask_) {
        // Zero height keeps the bar out of sight until the first addToCombo() sets it back to 1.
        comboMask_->setScaleY(0);
    }
}

// One half of a handshake with layoutReady(): whichever of the two comes second runs the callback.
// refreshUI() follows the callback, so the callback still sees the texts from before the refresh.
void BaseHOGSceneTopHudShared::makeUIReady() {
    _uiReady = true;
    if (_layoutReady && _onUIReadyCB) {
        auto cb = std::move(_onUIReadyCB);
        _onUIReadyCB = nullptr;
        cb();
    }
    refreshUI();
}

void BaseHOGSceneTopHudShared::layoutReady() {
    _layoutReady = true;
    if (_uiReady && _onUIReadyCB) {
        // The member is emptied before the call, so a callback that leads back here cannot run a
        // second time.
        auto cb = std::move(_onUIReadyCB);
        _onUIReadyCB = nullptr;
        cb();
    }
}

void BaseHOGSceneTopHudShared::refreshUI() {
    if (timer_) {
        // The counter belongs to these two scene types only; in others it stays built but hidden.
        timer_->setVisible(info_.sceneType == "lsd_keyword" || info_.sceneType == "lsd_timed");
    }
    refreshObjFoundCount();
    refreshComboTriggerWordCount();
    // The back key may open the exit confirmation only once the player could also leave through a
    // visible close button.
    if (_closeBtn && closeBtnArt_ && _closeBtn->visible() && closeBtnArt_->visible()) {
        _androidSceneReady = true;
    }
}

void BaseHOGSceneTopHudShared::refreshObjFoundCount() {
    if (itemNumber_) {
        itemNumber_->setText(std::to_string(_objectsFound) + "/" + std::to_string(_totalItemsInCurrScene));
    }
}

void BaseHOGSceneTopHudShared::refreshComboTriggerWordCount() {
    if (!timer_) {
        return;
    }
    if (auto label = std::dynamic_pointer_cast<platform::TextField>(findPart(timer_.get(), "label_tf"))) {
        label->setText(std::to_string(triggerWordFound) + "/" + std::to_string(totalTriggerWords));
    }
    // Equality is the whole test, so 3/3 shows the check and so does 0/0. Nothing here hides it
    // again.
    if (triggerWordFound == totalTriggerWords) {
        if (auto check = findPart(timer_.get(), "check")) {
            check->setVisible(true);
        }
    }
}

// The order matters: the hint button's right edge sets the title, the arrow and the list width,
// and the close button's position sets the combo bar's.
void BaseHOGSceneTopHudShared::updateLayout() {
    UIComponentSprite::updateLayout();
    if (!_objListLayOut || !itemArea_ || !_headerBG) {
        return;
    }
    platform::Rectangle r = viewBounds;
    r.height = _headerBG->height();
    _objListLayOut->setHeight(itemArea_->height());
    if (hintBtn_) {
        hintBtn_->setX(r.x);
    }
    // Centred on the visible area; a header wider than that gets a negative offset, such as (1000
    // - 1050) / 2 = -25, and overhangs evenly.
    _headerBG->setX(r.x + (r.width - _headerBG->width()) / 2);
    _objListLayOut->setY(itemArea_->y());
    if (_closeBtn) {
        _closeBtn->setX(r.x + r.width - _closeBtn->width());
        _closeBtn->setY(r.y);
    }
    double hRight = 0;
    if (hintBtn_) {
        // Measured in the parent's coordinates, which the title and the arrow share because all
        // three are children of this HUD.
        const auto h = hintBtn_->getRect(hintBtn_->parent());
        hRight = h.x + h.width;
        if (sceneName_) {
            sceneName_->setX(hRight);
        }
        if (_hintIdleArrow) {
            _hintIdleArrow->setX(hRight);
            _hintIdleArrow->setY(h.y + h.height / 2);
        }
    }
    if (combo_ && _closeBtn) {
        combo_->setX(_closeBtn->x() - combo_->width());
    }
    const double m = 15 * scaleFactor;
    // The hint button's room is reserved on both sides to keep the list centred, less a small
    // overlap: 1000 wide with hRight 120 and scaleFactor 1 gives 1000 - 240 + 30 = 790.
    _objListLayOut->setWidth(r.width - 2 * hRight + 2 * m);
    _objListLayOut->setScaleX(_headerBG->scaleX());
    // Uses the header's horizontal scale for the height too, so the list keeps its proportions
    // when the header is stretched.
    _objListLayOut->setScaleY(_headerBG->scaleX());
    // The list's width is multiplied by its scale to get the width on screen: 790 at scale 1
    // starts at 105, at scale 1.2 at 26.
    _objListLayOut->setX(r.x + (r.width - _objListLayOut->width() * _objListLayOut->scaleX()) / 2);
}

void BaseHOGSceneTopHudShared::addSceneItem(const std::vector<std::string>& names) {
    if (_objListLayOut) {
        _objListLayOut->addItem(names);
    }
    invalidate();
}

void BaseHOGSceneTopHudShared::removeSceneItem(const std::string& name) {
    if (_objListLayOut) {
        _objListLayOut->removeItem(name);
    }
    // Each call counts as one find, whether or not the list knew the name. Call it before
    // addToCombo(), which compares this count with the total to notice the last find.
    ++_objectsFound;
    refreshObjFoundCount();
}

void BaseHOGSceneTopHudShared::removeAllItems() {
    if (_objListLayOut) {
        _objListLayOut->removeAllItems();
    }
}

// Raises the combo by one level and restarts the drain. From rest the multiplier is first set to 1
// and then raised, so the first find already shows 2.
void BaseHOGSceneTopHudShared::addToCombo() {
    if (multiplier < 1) {
        multiplier = 1;
    }
    updateMultiplier();
    if (_comboTween) {
        // Stopped before the refill, or the old tween would go on writing the fill against the new
        // one.
        _comboTween->stop();
        _comboTween.reset();
    }
    // A find that lands while the bar still drains continues the combo.
    if (comboFill() > 0 && comboDoneCB) {
        auto cb = std::move(comboDoneCB);
        comboDoneCB = nullptr;
        cb();
    }
    // Each level above 1 is a fifth of the bar: multiplier 2 fills 0.2, multiplier 4 fills 0.6.
    setFill((multiplier - 1) / 5);
    if (comboMask_) {
        comboMask_->setScaleY(1);
    }
    startDrain();
    if (_objectsFound == _totalItemsInCurrScene && _comboTween) {
        // The last find: the bar keeps what it shows.
        _comboTween->stop();
        _comboTween.reset();
    }
}

void BaseHOGSceneTopHudShared::updateMultiplier() {
    // At the cap a further find refills the bar without raising the level.
    multiplier = std::min<double>(multiplier + 1, MAX_COMBO_VAL);
    maxMultiplier = std::max(maxMultiplier, multiplier);
    showMultiplierText();
}

void BaseHOGSceneTopHudShared::showMultiplierText() {
    if (!comboText_) {
        return;
    }
    auto vars = platform::amf::Value::object();
    vars.set("multiplier", platform::amf::Value(static_cast<std::int32_t>(multiplier)));
    comboText_->setText(r51core::managers::I18nManager::instance().getGenericText("hog_combo", vars));
    vess::ui::GameText::shrinkTextSizeToWidth(*comboText_, comboText_->width());
}

// Drains one fifth of the bar, the share of the current level: at multiplier 3 the fill runs from
// 0.4 to 0.2. Levels absent from the parsed table take the default time.
void BaseHOGSceneTopHudShared::startDrain() {
    const auto level = static_cast<std::int32_t>(multiplier);
    const auto entry = combo_bar_time_intervals.find(level);
    const double seconds = entry != combo_bar_time_intervals.end() ? entry->second : DEFAULT_COMBO_BAR_TIME;
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(this), seconds,
                                                        platform::gpu::Transitions::LINEAR);
    tween->animate(
        "fill", [this] { return comboFill(); }, [this](double v) { setFill(v); }, (multiplier - 2) / 5);
    // Only the current tween may end a level; one that was replaced fails the comparison. The raw
    // pointer keeps the tween from owning itself through its own callback.
    tween->setOnComplete([this, raw = tween.get()] {
        if (_comboTween.get() == raw) {
            // Cleared before fadeFinish(), which may store the next tween in the same member;
            // clearing afterwards would drop that one.
            _comboTween.reset();
            fadeFinish();
        }
    });
    // Kept here before the move below hands the local pointer to the juggler.
    _comboTween = tween;
    vess::ui::ToolkitJuggler::instance().add(std::move(tween));
}

// Steps down one level per finished drain: 3 becomes 2 with the bar at 0.2 and a new drain, then 2
// becomes 1, the text is cleared and the chain ends.
void BaseHOGSceneTopHudShared::fadeFinish() {
    setFill(0);
    multiplier -= 1;
    if (multiplier > 1) {
        showMultiplierText();
        setFill((multiplier - 1) / 5);
        startDrain();
    } else if (comboText_) {
        comboText_->setText("");
    }
}

void BaseHOGSceneTopHudShared::setFill(double fill) {
    if (comboMask_) {
        comboMask_->setScaleX(fill);
    }
}

double BaseHOGSceneTopHudShared::comboFill() const {
    // The mask's scale is the only record of the fill, so without a mask it reads as 0 and
    // addToCombo() sees no running combo.
    return comboMask_ ? comboMask_->scaleX() : 0;
}

std::string BaseHOGSceneTopHudShared::comboText() const {
    return comboText_ ? comboText_->text() : std::string();
}

std::string BaseHOGSceneTopHudShared::foundCountText() const {
    return itemNumber_ ? itemNumber_->text() : std::string();
}

std::string BaseHOGSceneTopHudShared::scoreText() const {
    return score_ ? score_->text() : std::string();
}

std::string BaseHOGSceneTopHudShared::counterText() const {
    if (!timer_) {
        return {};
    }
    auto label = std::dynamic_pointer_cast<platform::TextField>(findPart(timer_.get(), "label_tf"));
    return label ? label->text() : std::string();
}

void BaseHOGSceneTopHudShared::pauseComboBarTween() {
    if (_comboTween) {
        _comboTween->pause();
    }
}

void BaseHOGSceneTopHudShared::resumeComboBarTween() {
    // A resume without an earlier pause changes nothing.
    if (_comboTween && _comboTween->paused()) {
        _comboTween->resume();
    }
}

void BaseHOGSceneTopHudShared::setScore(std::int32_t value) {
    // Removes a roll still under way, whose handler id would otherwise be overwritten. The shown
    // score is kept, so the new roll starts from there.
    stopScoreRollUp();
    scoreTarget_ = value;
    // Cut toward zero, so a roll-down never passes its target.
    _scoreIncrement = (value - _currentScore) / NUM_FRAMES_FOR_UPDATE_SCORE;
    _frameCount = 0;
    scoreFrames_ = platform::MainLoop::instance().addFrameHandler(platform::FramePhase::Events,
                                                                  [this] { onUpdateScore(); });
}

void BaseHOGSceneTopHudShared::onUpdateScore() {
    if (_frameCount < NUM_FRAMES_FOR_UPDATE_SCORE) {
        _currentScore += _scoreIncrement;
        ++_frameCount;
    } else {
        // The frame after the last step sets the exact target, making up what the division cut
        // off, and ends the roll.
        _currentScore = scoreTarget_;
        stopScoreRollUp();
    }
    _scoreAtLastFrame = _currentScore;
    if (score_) {
        score_->setText(vess::ui::DisplayUtils::getFormattedTextForNumbers(_currentScore, true));
        if (scoreRightEdge_) {
            // Placed after the text is set, since the width depends on it: with the edge at 900, a
            // 60 wide score sits at 840 and an 80 wide one at 820.
            score_->setX(*scoreRightEdge_ - score_->width());
        }
    }
}

void BaseHOGSceneTopHudShared::stopScoreRollUp() {
    if (scoreFrames_ != 0) {
        platform::MainLoop::instance().removeFrameHandler(scoreFrames_);
        // Zero means no handler, so a second call does nothing.
        scoreFrames_ = 0;
    }
}

double BaseHOGSceneTopHudShared::getHudHeight() {
    // The background's stretch depends on the stage, which may have changed since the last layout.
    scaleHUGBG();
    if (!_headerBG) {
        return 0;
    }
    const auto* stage = _headerBG->stage();
    // Measured against the stage when the header is on one, else against this HUD. The result is
    // the bottom edge, not the bare height: y 10 and height 90 give 100.
    const auto rect = _headerBG->getRect(stage ? static_cast<const platform::DisplayObject*>(stage) : this);
    return rect.y + rect.height;
}

void BaseHOGSceneTopHudShared::setSelectedMiniMapRegion(std::int32_t region) {
    // The shared bar has no mini map and ignores the region; subclasses with one override this.
    static_cast<void>(region);
}

std::shared_ptr<platform::DisplayObject>
BaseHOGSceneTopHudShared::findSlotWithItemName(const std::string& name) {
    if (!_objListLayOut) {
        return nullptr;
    }
    auto* tile = _objListLayOut->findSlotWithItemName(name);
    // The list hands out a plain pointer; this turns it into one that shares ownership, so the
    // caller can keep the tile.
    return tile ? tile->shared_from_this() : nullptr;
}

void BaseHOGSceneTopHudShared::makeAObjectSpecial(bool timed, std::int32_t interval,
                                                  const std::string& symbolName) {
    if (_objListLayOut) {
        _objListLayOut->makeSceneObjectSpecial(
            timed, interval, symbolName.empty() ? std::nullopt : std::optional<std::string>(symbolName));
    }
}

void BaseHOGSceneTopHudShared::markSpecialObjectAsFound(const std::string& symbolName,
                                                        const std::string& state) {
    // Counted before the refresh, so the label includes this find and the last one brings up the
    // check.
    ++triggerWordFound;
    refreshComboTriggerWordCount();
    if (_objListLayOut) {
        _objListLayOut->markSpecialObjectAsFound(symbolName, state);
    }
}

void BaseHOGSceneTopHudShared::showLsdCrossSprite() {
    if (timer_) {
        if (auto cross = findPart(timer_.get(), "cross")) {
            cross->setVisible(true);
        }
    }
}

void BaseHOGSceneTopHudShared::abortScene() {
    showExitConfirmation(flowHints());
}

// Returns true only if the confirmation was opened. Before the HUD is ready, after dispose() or
// when opening throws, it returns false, and no standard exception reaches the caller.
bool BaseHOGSceneTopHudShared::exitSceneAndroid() {
    if (!_androidSceneReady) {
        return false;
    }
    try {
        popupExit = showExitConfirmation(flowHints());
        return true;
    } catch (const std::exception& e) {
        logError(std::string("the back key could not open the exit confirmation: ") + e.what());
        return false;
    }
}

void BaseHOGSceneTopHudShared::resumeSceneAndroid() {
    try {
        // With no stored popup the cast gives null and only the idle timer is released.
        if (auto popup = std::dynamic_pointer_cast<vess::ui::popups::VessPopup>(popupExit)) {
            popup->closePopup();
        }
        if (auto* hints = flowHints()) {
            hints->releaseIdleTimer();
        }
    } catch (const std::exception& e) {
        logError(std::string("resuming the scene from the back key failed: ") + e.what());
    }
}

void BaseHOGSceneTopHudShared::resetAndroidState() {
    _androidSceneReady = false;
    // The static pointer would otherwise keep the popup alive beyond its scene.
    popupExit.reset();
}

void BaseHOGSceneTopHudShared::dispose() {
    // The roll-up and the drain go first, because their callbacks write to parts of this HUD.
    stopScoreRollUp();
    if (_comboTween) {
        _comboTween->stop();
        _comboTween.reset();
    }
    if (_objListLayOut) {
        _objListLayOut->dispose();
    }
    // From here on the back key gets false from exitSceneAndroid() until another HUD becomes
    // ready.
    _androidSceneReady = false;
    UIComponentSprite::dispose();
}

} // namespace vess::HOG::ui::hud
