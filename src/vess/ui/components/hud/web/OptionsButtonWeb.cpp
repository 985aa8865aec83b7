/*
 * Adds a drop-down of toggles and two zoom buttons to the options button, and keeps each toggle's
 * frame, tooltip and saved setting in step. buildExtras() fills parts_ by name; after that a tap
 * runs through tapPart(), which flips the clip, changes the tooltip key and hands the new state to
 * the settings manager. Opening and closing go through setActive(), which also owns the timer for
 * closing, so drop_ should not be shown or hidden in another way. Full screen is the exception
 * among the toggles: its frame changes when the stage reports the change.
 */
#include "vess/ui/components/hud/web/OptionsButtonWeb.h"

#include "backend/VO/UserProfileVO.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Juggler.h"
#include "r51core/device/InteractiveFullScreenManager.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "vess/UserState.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace vess::ui::components::hud {

namespace {

constexpr const char* MUSIC = "music_btn";
constexpr const char* SOUND = "sound_btn";
constexpr const char* FULL_SCREEN = "fullScreen_btn";
constexpr const char* QUALITY = "quality_btn";
constexpr const char* ZOOM_IN = "zoomIn_btn";
constexpr const char* ZOOM_OUT = "zoomOut_btn";

// Null both for a missing part and for one that is not a movie clip; callers treat the two alike.
platform::MovieClip* clipOf(const std::shared_ptr<platform::Sprite>& part) {
    return dynamic_cast<platform::MovieClip*>(part.get());
}

// The target counts as being within itself. A null ancestor gives false, since the walk ends
// before null is compared.
bool isWithin(const platform::DisplayObject* target, const platform::DisplayObject* ancestor) {
    for (auto* o = target; o != nullptr; o = o->parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

OptionsButtonWeb::OptionsButtonWeb(ConstructionKey key) : OptionsButton(key) {}

void OptionsButtonWeb::buildExtras() {
    auto* art = this->art().get();
    // The tap handler keeps the bare `name` pointer, so only strings that outlive the button, such
    // as the constants above, may be passed.
    const auto button = [this](platform::DisplayObjectContainer* parent, const char* name) {
        auto made = VessButton::createFromChild(parent, name, "", std::nullopt, true,
                                                [this, name](platform::Event&) { tapPart(name); });
        if (made) {
            parts_[name] = made;
        }
    };
    button(art, ZOOM_IN);
    button(art, ZOOM_OUT);
    setTooltip(ZOOM_IN, "TOOLTIP_TEXT_ZOOM_IN");
    setTooltip(ZOOM_OUT, "TOOLTIP_TEXT_ZOOM_OUT");
    drop_ = std::dynamic_pointer_cast<platform::Sprite>(art->getChildByName("drop_mc"));
    if (!drop_) {
        showAssetFailurePopup();
        return;
    }
    drop_->setVisible(false);
    for (const char* name : {MUSIC, SOUND, FULL_SCREEN, QUALITY}) {
        button(drop_.get(), name);
        // Toggles start on frame 1, which flip() takes as off; the saved state is applied to them
        // further down.
        if (auto* clip = clipOf(parts_[name])) {
            clip->gotoAndStop(1);
        }
    }
    const auto& profile = UserState::instance().userProfile();
    // The tooltip names what the next tap will do, not the present state: music that is on shows
    // frame 2 and the key "TOOLTIP_TEXT_MUSIC_OFF". Without a user profile all three settings
    // start as off.
    const auto initial = [this](const char* part, bool on, const char* offKey, const char* onKey) {
        if (on) {
            flip(part);
            setTooltip(part, offKey);
        } else {
            setTooltip(part, onKey);
        }
    };
    initial(MUSIC, profile && profile->music_on != 0, "TOOLTIP_TEXT_MUSIC_OFF", "TOOLTIP_TEXT_MUSIC_ON");
    initial(SOUND, profile && profile->sound_on != 0, "TOOLTIP_TEXT_SFX_OFF", "TOOLTIP_TEXT_SFX_ON");
    initial(QUALITY, profile && profile->quality_high != 0, "TOOLTIP_TEXT_HQ_OFF", "TOOLTIP_TEXT_HQ_ON");
    // Here the frames mean the reverse of the other toggles: frame 2 goes with the offer to enter
    // full screen, frame 1 with the offer to leave it.
    flip(FULL_SCREEN);
    setTooltip(FULL_SCREEN, "TOOLTIP_TEXT_FULL_SCREEN");
    if (auto* stage = r51core::device::StageReference::stage()) {
        fullScreen_ =
            stage->addEventListener("fullScreen", [this](platform::Event&) { onFullScreenChanged(); });
    }
    // Taps elsewhere close the drop-down: on the stage and on the HUD, which stops some presses.
    if (stage() != nullptr) {
        listenForPressesElsewhere();
    } else {
        // StageReference may already have a stage while this button is not on it, so listening
        // waits until the button is added.
        addedToStage_ = addEventListener(platform::Event::ADDED_TO_STAGE,
                                         [this](platform::Event&) { listenForPressesElsewhere(); });
    }
}

void OptionsButtonWeb::listenForPressesElsewhere() {
    if (auto* stage = r51core::device::StageReference::stage()) {
        stageDown_ = stage->addEventListener(platform::MouseEvent::MOUSE_DOWN,
                                             [this](platform::Event& e) { onStageDown(e); });
    }
    if (huds::WorldHUD::isInstantiated()) {
        if (const auto& hud = huds::WorldHUD::instance()->worldHudSprite()) {
            hudDown_ = hud->addEventListener(platform::MouseEvent::MOUSE_DOWN,
                                             [this](platform::Event& e) { onStageDown(e); });
        }
    }
}

bool OptionsButtonWeb::active() const {
    return drop_ && drop_->visible();
}

void OptionsButtonWeb::setActive(bool value) {
    auto& juggler = ToolkitJuggler::instance();
    // Any pending timer is cancelled first, even when there is no drop-down. Each opening thus
    // gets its full wait of 10000 / 1000 = 10 s, and an old timer cannot fire after a close.
    if (autoClose_) {
        juggler.remove(autoClose_.get());
        autoClose_.reset();
    }
    if (!drop_) {
        return;
    }
    drop_->setVisible(value);
    if (value) {
        autoClose_ = juggler.delayCall(INACTIVE_TIME / 1000, [this] {
            // The handle is cleared before the toggle so that setActive() does not try to remove
            // the call that is just running. The toggle closes here, because closing earlier would
            // have cancelled this timer.
            autoClose_.reset();
            showSettings();
        });
    }
}

void OptionsButtonWeb::showSettings() {
    setActive(!active());
}

// Frame 1 goes to 2 and gives true; any other frame goes back to 1 and gives false. A part without
// a clip also gives false, and the lookup leaves an empty entry for an unknown name.
bool OptionsButtonWeb::flip(const std::string& part) {
    auto* clip = clipOf(parts_[part]);
    if (clip == nullptr) {
        return false;
    }
    if (clip->currentFrame() == 1) {
        clip->gotoAndStop(2);
        return true;
    }
    clip->gotoAndStop(1);
    return false;
}

int OptionsButtonWeb::toggleFrame(const std::string& part) const {
    const auto it = parts_.find(part);
    auto* clip = it == parts_.end() ? nullptr : clipOf(it->second);
    return clip == nullptr ? 0 : clip->currentFrame();
}

void OptionsButtonWeb::setTooltip(const std::string& part, const std::string& key) {
    // The key is kept even when the part is missing, so tooltipKey() still answers for it.
    tooltips_[part] = key;
    const auto it = parts_.find(part);
    if (it != parts_.end()) {
        setToolTip(it->second,
                   r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "tooltip"));
    }
}

std::string OptionsButtonWeb::tooltipKey(const std::string& part) const {
    const auto it = tooltips_.find(part);
    return it == tooltips_.end() ? std::string() : it->second;
}

// For music, sound and quality the flip comes first and its result decides both tooltip and
// setting: with music on frame 2, a tap moves it to frame 1, shows "TOOLTIP_TEXT_MUSIC_ON" and
// saves false. Zoom taps leave the drop-down open for further steps, and an unknown name does
// nothing.
void OptionsButtonWeb::tapPart(const std::string& part) {
    auto& settings = managers::UserSettingsManager::instance();
    if (part == MUSIC) {
        const bool on = flip(MUSIC);
        setTooltip(MUSIC, on ? "TOOLTIP_TEXT_MUSIC_OFF" : "TOOLTIP_TEXT_MUSIC_ON");
        settings.setMusicAndSave(on);
        setActive(false);
    } else if (part == SOUND) {
        const bool on = flip(SOUND);
        setTooltip(SOUND, on ? "TOOLTIP_TEXT_SFX_OFF" : "TOOLTIP_TEXT_SFX_ON");
        settings.setSoundAndSave(on);
        setActive(false);
    } else if (part == QUALITY) {
        const bool on = flip(QUALITY);
        setTooltip(QUALITY, on ? "TOOLTIP_TEXT_HQ_OFF" : "TOOLTIP_TEXT_HQ_ON");
        settings.setQualityHigh(on);
        setActive(false);
    } else if (part == FULL_SCREEN) {
        // The toggle follows the stage's report of the change, not the tap.
        (void)r51core::device::InteractiveFullScreenManager::toggleFullScreen(false);
        setActive(false);
    } else if (part == ZOOM_IN) {
        zoomBy(ZOOM_DELTA);
    } else if (part == ZOOM_OUT) {
        zoomBy(-ZOOM_DELTA);
    }
}

// Flips on each report without asking the stage for its mode. The first one moves the clip from
// frame 2 to 1 and offers to minimize, the next one goes back.
void OptionsButtonWeb::onFullScreenChanged() {
    const bool frame2 = flip(FULL_SCREEN);
    setTooltip(FULL_SCREEN, frame2 ? "TOOLTIP_TEXT_FULL_SCREEN" : "TOOLTIP_TEXT_MINIMIZE_SCREEN");
}

void OptionsButtonWeb::onStageDown(platform::Event& e) {
    // One press can arrive through both the HUD and the stage. The first arrival closes the
    // drop-down and the second must stop here, because showSettings() toggles and would open it
    // again.
    if (!active()) {
        return;
    }
    const auto* target = dynamic_cast<const platform::DisplayObject*>(e.target());
    // Presses on the button or in the drop-down are left to their own tap handlers. Closing on the
    // press would let the button's tap open the drop-down again.
    if (target != nullptr && (isWithin(target, hit().get()) || isWithin(target, drop_.get()))) {
        return;
    }
    showSettings();
}

void OptionsButtonWeb::zoomBy(double step) {
    auto& islands = managers::islands::UserIslandManager::instance();
    const auto& map = islands.activeIslandMap();
    // Zooming needs both an active island and its map; otherwise the tap has no effect.
    if (!islands.getActiveIsland() || !map) {
        return;
    }
    map->zoomBy(step);
}

void OptionsButtonWeb::dispose() {
    // Comes first, while drop_ is still set, so that the drop-down is hidden and the timer, whose
    // callback holds `this`, is cancelled.
    setActive(false);
    fullScreen_ = platform::ScopedListener();
    stageDown_ = platform::ScopedListener();
    hudDown_ = platform::ScopedListener();
    addedToStage_ = platform::ScopedListener();
    parts_.clear();
    drop_.reset();
    OptionsButton::dispose();
}

} // namespace vess::ui::components::hud
