/*
 * Makes buttons out of existing display objects by attaching listeners to them. Conversion rewinds
 * a clip, swaps in a label if one is named, enables the object and binds its pointer events to one
 * ButtonRecord, which applies the looks and runs the click handler. On phones a press also raises
 * a HitArea over the stage, which turns the finger's release into a click on the button. While
 * ToolkitState names a button as pressed, that button's record leaves its filters and scale alone.
 */
#include "vess/ui/buttons/VessButton.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "backend/seams/SeamRegistry.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButtonState.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"

namespace vess::ui {

using platform::MouseEvent;

// The reset registered in state() repeats these two defaults, so a change here must be made there
// as well.
bool VessButton::allowAutoHitArea = true;
bool VessButton::debugButtonHitArea = false;

namespace {

class HitArea;

// The one press in progress, shared by all buttons. ButtonRecord::onPress fills in the button and
// the area, and HitArea::dispose clears them. The button is held weakly and may vanish mid-press.
struct ToolkitState {
    std::optional<double> hitBuffer;
    std::weak_ptr<platform::InteractiveObject> pressed;
    std::shared_ptr<HitArea> lastHitArea;
};

ToolkitState& state();

// The enlarged press area of a phone button: it lies over everything on the stage while the press
// lasts, so that a finger may drift half the buffer beyond the button and still click.
class HitArea : public platform::Sprite {
public:
    explicit HitArea(const std::shared_ptr<platform::InteractiveObject>& button) : button_(button) {
        setMouseEnabled(true);
        setMouseChildren(false);
        setUseHandCursor(false);
    }

    // Grows the bounds by the buffer and shifts them back by half of it, which keeps the button in
    // the middle: a 100 by 60 button at (200, 300) with a buffer of 40 gets a 140 by 100 area at
    // (180, 280).
    void raise(platform::Stage& stage, const platform::Rectangle& bounds, double buffer) {
        graphics()->beginFill(0xFF0000, VessButton::debugButtonHitArea ? 0.2 : 0);
        graphics()->drawRect(0, 0, bounds.width + buffer, bounds.height + buffer);
        graphics()->endFill();
        setX(bounds.x - buffer / 2);
        setY(bounds.y - buffer / 2);
        stage.addChild(shared_from_this());
        addEventListener(MouseEvent::MOUSE_UP, this, &HitArea::onRelease, false, 0, true);
        addEventListener(MouseEvent::ROLL_OUT, this, &HitArea::onLeave, false, 0, true);
        if (auto button = button_.lock())
            button->addEventListener(MouseEvent::CLICK, this, &HitArea::onButtonClick, false, 0, true);
        // The start-up's click cancellers let only presses and releases on the bare stage reach
        // these; the press that raised the area is not among them.
        stage.addEventListener(MouseEvent::MOUSE_DOWN, this, &HitArea::onStagePointer, false, 0, true);
        stage.addEventListener(MouseEvent::MOUSE_UP, this, &HitArea::onStagePointer, false, 0, true);
        stage_ = &stage;
    }

    // May run twice for one press: onRelease sends a click, onButtonClick disposes the area during
    // it, and onRelease then calls this again. The shared state is cleared only where it still
    // refers to this area or its button, so a press on another button stays in place.
    void dispose() {
        if (disposed_)
            return;
        disposed_ = true;
        graphics()->clear();
        removeEventListener(MouseEvent::MOUSE_UP, this, &HitArea::onRelease);
        removeEventListener(MouseEvent::ROLL_OUT, this, &HitArea::onLeave);
        auto button = button_.lock();
        if (button)
            button->removeEventListener(MouseEvent::CLICK, this, &HitArea::onButtonClick);
        if (stage_ != nullptr) {
            stage_->removeEventListener(MouseEvent::MOUSE_DOWN, this, &HitArea::onStagePointer);
            stage_->removeEventListener(MouseEvent::MOUSE_UP, this, &HitArea::onStagePointer);
        }
        if (parent() != nullptr)
            parent()->removeChild(this);
        auto& s = state();
        if (button && s.pressed.lock() == button)
            s.pressed.reset();
        // This may drop the last owner, so no member may be touched afterwards. Handlers that
        // carry on hold a shared pointer to themselves.
        if (s.lastHitArea.get() == this)
            s.lastHitArea.reset();
    }

    [[nodiscard]] std::shared_ptr<platform::InteractiveObject> button() const { return button_.lock(); }

private:
    // The area covers the button and receives the release in its place, so the click has to be
    // made here and sent on.
    void onRelease(platform::Event&) {
        auto keep = shared_from_this();
        if (auto button = button_.lock()) {
            MouseEvent click(MouseEvent::CLICK);
            button->dispatchEvent(click);
        }
        dispose();
    }
    void onButtonClick(platform::Event&) { dispose(); }
    // Ends the press without a click. The area goes first, so listeners that get the forwarded
    // event find the button no longer pressed and its looks free to change again.
    void onLeave(platform::Event& e) {
        auto keep = shared_from_this();
        auto button = button_.lock();
        dispose();
        if (button)
            button->dispatchEvent(e);
    }
    void onStagePointer(platform::Event&) {
        auto keep = shared_from_this();
        dispose();
    }

    std::weak_ptr<platform::InteractiveObject> button_;
    platform::Stage* stage_ = nullptr; // the stage outlives what is on it
    bool disposed_ = false;
};

ToolkitState& state() {
    static ToolkitState s;
    // Registered once, on the first call. The reset works on a copy of the pointer because dispose
    // empties lastHitArea, and it disposes before wiping the struct so that the area's listeners
    // come off.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track("vess::ui::VessButton", [] {
        if (auto area = s.lastHitArea)
            area->dispose();
        s = ToolkitState();
        VessButton::allowAutoHitArea = true;
        VessButton::debugButtonHitArea = false;
    });
    return s;
}

bool isPressedButton(const platform::InteractiveObject& button) {
    return state().pressed.lock().get() == &button;
}

// What the toolkit keeps for one converted button. The button's own listeners hold it, so it lives
// as long as the button and every listener has one identity however often the button is converted.
class ButtonRecord {
public:
    // A new button can be allocated where a dead one stood, so a record found by address counts
    // only if its own button is still this one. The table holds weak pointers: the caller must
    // give the record to a listener, or it is destroyed.
    static std::shared_ptr<ButtonRecord> of(const std::shared_ptr<platform::InteractiveObject>& button) {
        auto& table = records();
        auto it = table.find(button.get());
        if (it != table.end()) {
            auto existing = it->second.lock();
            if (existing && existing->button_.lock() == button)
                return existing;
        }
        auto made = std::make_shared<ButtonRecord>(button);
        table[button.get()] = made;
        return made;
    }
    static std::shared_ptr<ButtonRecord> find(const platform::InteractiveObject* button) {
        auto it = records().find(button);
        return it == records().end() ? nullptr : it->second.lock();
    }

    explicit ButtonRecord(const std::shared_ptr<platform::InteractiveObject>& button)
        : button_(button), key_(button.get()) {}
    // The entry under this key may already belong to a newer button at the same address. Its
    // record is then alive, so only an expired entry is erased.
    ~ButtonRecord() {
        auto& table = records();
        auto it = table.find(key_);
        if (it != table.end() && it->second.expired())
            table.erase(it);
    }

    void setEffects(std::string hover, std::string press) {
        hover_ = std::move(hover);
        press_ = std::move(press);
    }
    void setClickHandler(VessButton::ClickHandler handler) { onClick_ = std::move(handler); }

    void onOver(platform::Event&) { apply(hover_); }
    void onOutHover(platform::Event&) {
        restoreScale();
        clear();
    }
    void onDown(platform::Event&) {
        restoreScale();
        apply(press_);
    }
    void onUp(platform::Event&) { clear(); }
    void onOutPress(platform::Event&) { clear(); }
    void onReleaseOutside(platform::Event&) {
        restoreScale();
        clear();
    }
    void onClick(platform::Event& e) {
        if (onClick_) {
            // A copy, because the handler may convert the button again and so replace onClick_
            // while it is running.
            auto handler = onClick_;
            handler(e);
        }
    }
    void onClickSound(platform::Event&) {
        audio::AudioManager::instance().CreateAndPlay(VessButton::CLICK_SOUND, audio::AudioConstants::SOUND);
    }
    void onPress(platform::Event& e);

private:
    static std::unordered_map<const platform::InteractiveObject*, std::weak_ptr<ButtonRecord>>& records() {
        static std::unordered_map<const platform::InteractiveObject*, std::weak_ptr<ButtonRecord>> table;
        return table;
    }

    // Effects are frozen while the button's hit area is up, and ignored while it takes no input.
    [[nodiscard]] std::shared_ptr<platform::InteractiveObject> live() const {
        auto button = button_.lock();
        // The mouseEnabled test protects the disabled look: a pointer leaving after disableButton
        // would otherwise clear its filter.
        if (!button || isPressedButton(*button) || !button->mouseEnabled())
            return nullptr;
        return button;
    }
    void apply(const std::string& effect) {
        auto button = live();
        if (!button)
            return;
        std::shared_ptr<platform::BitmapFilter> filter;
        if (effect == VessButtonState::LIGHTEN || effect == VessButtonState::LIGHTEN_SCALEUP)
            filter = VessButtonState::lightenFilter();
        else if (effect == VessButtonState::DARKEN)
            filter = VessButtonState::darkenFilter();
        if (!filter)
            return;
        button->setFilters({filter});
        // The original is saved once per enlargement. If a second hover saved again, it would
        // store the enlarged values, and a button authored at scale 1 would be restored to 1.05.
        if (effect == VessButtonState::LIGHTEN_SCALEUP && !saved_) {
            saved_ = Saved{button->scaleX(), button->scaleY(), button->x(), button->y()};
            r51core::utils::MiscUtils::scaleAroundCenter(*button, 1.05, 1.05);
        }
    }
    void clear() {
        if (auto button = live())
            button->setFilters({});
    }
    // Once, on the first leave, press or release outside after a scale-up.
    void restoreScale() {
        // Uses button_ instead of live(), so a button disabled while hovered still gets its size
        // back. A move made by other code during the enlargement is lost.
        auto button = button_.lock();
        if (!button || !saved_ || isPressedButton(*button))
            return;
        button->setScaleX(saved_->sx);
        button->setScaleY(saved_->sy);
        button->setX(saved_->x);
        button->setY(saved_->y);
        saved_.reset();
    }

    struct Saved {
        double sx, sy, x, y;
    };

    std::weak_ptr<platform::InteractiveObject> button_;
    const platform::InteractiveObject* key_;
    std::string hover_ = VessButtonState::LIGHTEN;
    std::string press_ = VessButtonState::DARKEN;
    VessButton::ClickHandler onClick_;
    std::optional<Saved> saved_;
};

void ButtonRecord::onPress(platform::Event& e) {
    auto button = button_.lock();
    auto* sprite = dynamic_cast<platform::Sprite*>(e.currentTarget());
    // The current target must be a sprite on the stage, which is also what lets stage() be
    // dereferenced below.
    if (!VessButton::allowAutoHitArea || !button || sprite == nullptr || !sprite->isOnStage())
        return;
    auto& s = state();
    s.pressed = button;
    // Two areas must not overlap. The local pointer keeps the old one alive while its dispose
    // empties lastHitArea.
    if (auto previous = s.lastHitArea)
        previous->dispose();
    platform::Stage& stage = *sprite->stage();
    auto area = std::make_shared<HitArea>(button);
    s.lastHitArea = area;
    // Measured in stage space because the area becomes a child of the stage, whatever scaling or
    // nesting the button has.
    area->raise(stage, button->getBounds(&stage), VessButton::hitBuffer());
}

// Its centre on the button's: vertically, then by the inner box's horizontal centre.
void centreOn(platform::DisplayObject& spinner, const platform::DisplayObject& button) {
    const platform::DisplayObject* space = spinner.parent();
    // The spinner's x and y are in its parent's space, so the button is measured there too. The
    // spinner must therefore be added to its parent before this is called.
    platform::Rectangle bounds = button.getBounds(space != nullptr ? space : &spinner);
    r51core::ui::Align::alignTo(&spinner, bounds, r51core::ui::Align::CENTER_Y);
    r51core::ui::Align::alignTo(&spinner, bounds, r51core::ui::Align::CENTER_X2);
}

// Moves a button's clip to a frame and keeps the labels code gave it. A label the toolkit replaced
// (its field swapped for one of the game's own, under the same name) is a timeline child that code
// took off, and the display list builds it again on the next frame that places it: the authored
// caption would show beside the replacement, two "btn_text" fields with two captions.
template <typename Frame> void gotoFrameKeepingLabels(platform::MovieClip& clip, const Frame& frame) {
    // Shared pointers, not raw ones: a child freed by the frame change could otherwise lend its
    // address to a new child, which would then pass for an old one.
    std::vector<std::shared_ptr<platform::DisplayObject>> before;
    for (int i = 0; i < clip.numChildren(); ++i) {
        before.push_back(clip.getChildAt(i));
    }
    clip.gotoAndStop(frame);
    auto stoodBefore = [&](const platform::DisplayObject& child) {
        return std::any_of(before.begin(), before.end(),
                           [&](const auto& old) { return old.get() == &child; });
    };
    // Made by this move while a child of the same name stood there already and still stands: the
    // stale twin of a replaced label.
    std::vector<std::shared_ptr<platform::DisplayObject>> twins;
    for (int i = 0; i < clip.numChildren(); ++i) {
        auto child = clip.getChildAt(i);
        if (child->name().empty() || stoodBefore(*child)) {
            continue;
        }
        // The older child must still be in the clip. If a replaced btn_text is still there, a
        // btn_text built by the move is a twin; if the move took the older one away, the new one
        // belongs to the frame and stays.
        if (std::any_of(before.begin(), before.end(), [&](const auto& old) {
                return old->parent() == &clip && old->name() == child->name();
            })) {
            twins.push_back(std::move(child));
        }
    }
    for (const auto& twin : twins) {
        clip.removeChild(twin.get());
    }
}

void disableOne(const VessButton::ButtonPtr& button, const std::string& disableType,
                const std::string& disabledLabel) {
    if (!button)
        return;
    button->setMouseEnabled(false);
    if (auto* sprite = dynamic_cast<platform::Sprite*>(button.get())) {
        sprite->setButtonMode(false);
        sprite->setUseHandCursor(false);
    }
    if (auto* clip = dynamic_cast<platform::MovieClip*>(button.get());
        clip != nullptr && clip->totalFrames() > 1) {
        // Looked up first: going to a label the clip lacks would be an error.
        for (const auto& label : clip->currentLabels()) {
            if (label.name == disabledLabel) {
                gotoFrameKeepingLabels(*clip, disabledLabel);
                break;
            }
        }
    }
    if (disableType == VessButtonState::DISABLE_NORMAL)
        return;
    // A type that matches none of the names ends in desaturation, so an unknown style still gives
    // a disabled look.
    if (disableType == VessButtonState::DISABLE_VISIBILITY)
        button->setVisible(false);
    else if (disableType == VessButtonState::DISABLE_DARKEN)
        button->setFilters({VessButtonState::disableDarkenFilter()});
    else
        button->setFilters({VessButtonState::desaturateFilter()});
}

void singleUse(const VessButton::ButtonPtr& button, const std::string& disableType,
               std::function<void(const VessButton::ButtonPtr&)> then,
               const std::vector<VessButton::ButtonPtr>& others) {
    if (!button)
        return;
    // The listener is stored on the button, so a strong pointer to the button would make it keep
    // itself alive. Other buttons that have died by the time of the click are skipped.
    std::vector<std::weak_ptr<platform::InteractiveObject>> weakOthers(others.begin(), others.end());
    auto handle = std::make_shared<platform::ListenerHandle>();
    std::weak_ptr<platform::InteractiveObject> weakButton = button;
    *handle = button->addEventListener(MouseEvent::CLICK, [handle, weakButton, weakOthers, disableType,
                                                           then = std::move(then)](platform::Event&) {
        // Removed before the callback runs, so a click sent from inside it cannot start this
        // again.
        handle->remove();
        auto self = weakButton.lock();
        if (!self)
            return;
        VessButton::disableButton(self, disableType);
        for (const auto& other : weakOthers)
            if (auto o = other.lock())
                VessButton::disableButton(o, disableType);
        if (then)
            then(self);
    });
}

} // namespace

double VessButton::hitBuffer() {
    // The value is kept until the reset, so a later change of the UI scale has no effect. At a
    // scale of 1.5 the buffer is 60, or 30 past each edge.
    auto& s = state();
    if (!s.hitBuffer)
        s.hitBuffer = 40 * r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
    return *s.hitBuffer;
}

VessButton::ButtonPtr VessButton::pressedButton() {
    return state().pressed.lock();
}
std::shared_ptr<platform::Sprite> VessButton::lastHitArea() {
    return state().lastHitArea;
}

// The order counts: the clip goes to its first frame before the label is looked up there, and
// enabling clears old filters before the effects are bound. Repeating the call does not take away
// what an earlier one added: passing false for the click sound does not silence a button that
// already has it.
std::shared_ptr<r51core::ui::CustomTextField>
VessButton::convertToButton(const ButtonPtr& button, const std::string& textInstanceName,
                            const std::optional<std::string>& labelText, bool addDefaultClickHandler,
                            ClickHandler onClickCB, const std::string& mouseOverEffect,
                            const std::string& mouseDownEffect, bool adjustToFitText) {
    if (!button)
        return nullptr;
    (void)hitBuffer();
    // disableButton may have left the clip on its disabled frame, and enableButton does not move
    // it back.
    if (auto* clip = dynamic_cast<platform::MovieClip*>(button.get());
        clip != nullptr && clip->totalFrames() > 1)
        gotoFrameKeepingLabels(*clip, 1);

    std::shared_ptr<r51core::ui::CustomTextField> label;
    auto* sprite = dynamic_cast<platform::Sprite*>(button.get());
    if (sprite != nullptr && !textInstanceName.empty()) {
        label = GameText::createFromChild(sprite, textInstanceName, labelText);
        if (!label)
            r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "VessButton",
                                       "no label text field \"" + textInstanceName + "\" on button \"" +
                                           button->name() + "\"");
        else if (adjustToFitText)
            GameText::shrinkTextSizeToWidth(*label, label->width());
    }
    enableButton(button);

    auto record = ButtonRecord::of(button);
    record->setEffects(mouseOverEffect.empty() ? VessButtonState::LIGHTEN : mouseOverEffect,
                       mouseDownEffect.empty() ? VessButtonState::DARKEN : mouseDownEffect);
    button->addEventListener(MouseEvent::MOUSE_OVER, record, &ButtonRecord::onOver);
    button->addEventListener(MouseEvent::MOUSE_OUT, record, &ButtonRecord::onOutHover);
    button->addEventListener(MouseEvent::MOUSE_DOWN, record, &ButtonRecord::onDown);
    button->addEventListener(MouseEvent::MOUSE_UP, record, &ButtonRecord::onUp);
    button->addEventListener(MouseEvent::MOUSE_OUT, record, &ButtonRecord::onOutPress);
    button->addEventListener(MouseEvent::RELEASE_OUTSIDE, record, &ButtonRecord::onReleaseOutside);

    // Added after onDown, and listeners run in the order they were added. The press look is thus
    // in place before onPress marks the button as pressed, after which live() blocks any change.
    if (allowAutoHitArea && r51core::managers::DeviceConfigManager::instance().deviceIsPhone())
        enableBufferedHitArea(button);
    // Without a new handler the one from an earlier conversion stays in place.
    if (onClickCB) {
        record->setClickHandler(std::move(onClickCB));
        button->addEventListener(MouseEvent::CLICK, record, &ButtonRecord::onClick);
    }
    if (addDefaultClickHandler)
        button->addEventListener(MouseEvent::CLICK, record, &ButtonRecord::onClickSound);
    return label;
}

std::shared_ptr<platform::Sprite>
VessButton::createFromChild(platform::DisplayObjectContainer* parent, const std::string& childName,
                            const std::string& textInstanceName, const std::optional<std::string>& labelText,
                            bool addDefaultClickHandler, ClickHandler onClickCB,
                            const std::string& mouseOverEffect, const std::string& mouseDownEffect,
                            bool adjustToFitText) {
    if (parent == nullptr || childName.empty())
        return nullptr;
    auto child = std::dynamic_pointer_cast<platform::InteractiveObject>(parent->getChildByName(childName));
    if (!child)
        return nullptr;
    convertToButton(child, textInstanceName, labelText, addDefaultClickHandler, std::move(onClickCB),
                    mouseOverEffect, mouseDownEffect, adjustToFitText);
    // An interactive child that is not a sprite has been converted by now, although the caller
    // gets null.
    return std::dynamic_pointer_cast<platform::Sprite>(child);
}

void VessButton::enableBufferedHitArea(const ButtonPtr& button) {
    if (button)
        button->addEventListener(MouseEvent::MOUSE_DOWN, ButtonRecord::of(button), &ButtonRecord::onPress);
}

void VessButton::disableBufferedHitArea(const ButtonPtr& button) {
    if (!button)
        return;
    // Removal needs the very record that was registered, so it is looked up and never created
    // here. An area that is already up stays until its press ends.
    if (auto record = ButtonRecord::find(button.get()))
        button->removeEventListener(MouseEvent::MOUSE_DOWN, record, &ButtonRecord::onPress);
}

void VessButton::disableButton(const ButtonPtr& button, const std::string& disableType,
                               const std::string& disabledLabel) {
    disableOne(button, disableType, disabledLabel);
}

// Undoes a disable style without knowing which was used. It therefore also clears filters set by
// other code and shows a button hidden for another reason.
void VessButton::enableButton(const ButtonPtr& button) {
    if (!button)
        return;
    if (!button->filterList().empty())
        button->setFilters({});
    button->setMouseEnabled(true);
    if (auto* sprite = dynamic_cast<platform::Sprite*>(button.get())) {
        sprite->setUseHandCursor(true);
        sprite->setButtonMode(true);
        // The button itself is the target of pointer events, not its parts.
        sprite->setMouseChildren(false);
    }
    button->setVisible(true);
}

void VessButton::makeSingleUse(const ButtonPtr& button, const std::string& disableType,
                               std::function<void()> onDisabledCB,
                               const std::vector<ButtonPtr>& otherButtons) {
    singleUse(
        button, disableType,
        [cb = std::move(onDisabledCB)](const ButtonPtr&) {
            // The wrapper itself is never empty, so singleUse cannot notice a missing callback and
            // the test has to be here.
            if (cb)
                cb();
        },
        otherButtons);
}

void VessButton::makeSingleUse(const ButtonPtr& button, const std::string& disableType,
                               std::function<void(const ButtonPtr&)> onDisabledCB,
                               const std::vector<ButtonPtr>& otherButtons) {
    singleUse(button, disableType, std::move(onDisabledCB), otherButtons);
}

void VessButton::setAsServiceCallButton(const ButtonPtr& button) {
    // The spinner is added after the button has been dimmed, and its pointer is not kept. The
    // click listener is used up, so a retry takes enableButton and another call to this.
    makeSingleUse(button, VessButtonState::DISABLE_DARKEN,
                  std::function<void(const ButtonPtr&)>([](const ButtonPtr& b) { showLoaderOnButton(b); }));
}

std::shared_ptr<platform::DisplayObject> VessButton::showLoaderOnButton(const ButtonPtr& button) {
    if (!button)
        return nullptr;
    // Beside the button, the spinner escapes the button's dimming filter, which would cover
    // anything inside it.
    platform::DisplayObjectContainer* container = button->parent();
    if (container == nullptr)
        container = dynamic_cast<platform::DisplayObjectContainer*>(button.get());
    if (container == nullptr)
        return nullptr;
    auto spinner = overlays::WorldLoadingScreen::showSimpleLoaderOn(*container, 1, false);
    if (!spinner)
        return nullptr;
    centreOn(*spinner, *button);
    return spinner;
}

void VessButton::disableDefaultButtonSound(const ButtonPtr& button) {
    if (!button)
        return;
    // Converting the button again with the default click handler brings the sound back.
    if (auto record = ButtonRecord::find(button.get()))
        button->removeEventListener(MouseEvent::CLICK, record, &ButtonRecord::onClickSound);
}

} // namespace vess::ui
