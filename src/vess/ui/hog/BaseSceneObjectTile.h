#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"
#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class MovieClip;
class Shape;
class Sprite;
} // namespace platform
namespace vess::audio {
class IAudioManager;
}

namespace vess::ui {
class ProgressBarScaleComponent;
}

namespace vess::ui::hog {

class BaseObjectListLayOut;

// One slot of the object list: the names of the objects of one title it stands for, the special
// mark, and the found, flip and reveal animations with the special countdown that its authored
// clip plays. The list drives every tile through these operations.
//
// The tile runs no tweens for its animations: each is the authored "anim" child of a labelled
// frame, and the tile moves on when that child reaches its last frame.
class BaseSceneObjectTile : public UIComponentSprite {
public:
    using AnimateOutCB = std::function<void(BaseSceneObjectTile&)>;

    static constexpr const char* IDLE = "idle";
    static constexpr const char* SHINE = "shine";
    static constexpr const char* EXIT = "exit";
    static constexpr const char* EMPTY = "empty";
    static constexpr const char* ANIM = "anim";
    static constexpr const char* TIMER_LOOP = "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer.mp3";
    static constexpr const char* TIMER_SUCCESS = "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer_success.mp3";
    static constexpr const char* TIMER_FAIL = "$CATALOG$/sounds/SFX/BV_SFX_HOGTimer_fail.mp3";
    static const std::array<const char*, 4> TIMER_START_FILES;
    static constexpr const char* ANIM_IN_WARNING =
        "WARNING: Tile animation out was running and we tried to animate it in";
    static constexpr const char* LSD_TUTORIAL_TRIGGERED = "TRIGGERED";

    // `parent` must outlive the tile; the tile joins it when its assets have arrived. `audio` is
    // the audio manager unless given (tests record the sounds).
    BaseSceneObjectTile(ConstructionKey key, BaseObjectListLayOut* parent,
                        audio::IAudioManager* audio = nullptr);
    ~BaseSceneObjectTile() override;

    // --- names
    [[nodiscard]] bool hasItems() const { return !_itemNames.empty(); }
    [[nodiscard]] std::optional<std::string> currentItemName() const;
    [[nodiscard]] std::int32_t numItems() const { return static_cast<std::int32_t>(_itemNames.size()); }
    [[nodiscard]] const std::vector<std::string>& sceneObjItemNames() const { return _itemNames; }
    void setSceneObjItemNames(std::vector<std::string> names);
    virtual void addObjectNameToTile(const std::string& name);
    virtual void removeItem(const std::string& name);
    void refresh() { refreshUI(); }

    // --- special mark; clearing it always ends the countdown
    [[nodiscard]] bool isMarkedSpecial() const { return _isMarkedSpecial; }
    void setIsMarkedSpecial(bool value);

    // --- state the clip decides
    [[nodiscard]] bool isAnimating() const { return _isAnimating; }
    // Visible, with its clip, on the "idle" frame.
    [[nodiscard]] virtual bool isActive() const;
    [[nodiscard]] bool isInactive() const;
    [[nodiscard]] bool isFlipping() const;
    // The countdown; null when the tile has none.
    [[nodiscard]] platform::Timer* timer() const { return _timer.get(); }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& tileUI() const { return _tileUI; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& specialTileUI() const { return _specialTileUI; }
    [[nodiscard]] const std::shared_ptr<ProgressBarScaleComponent>& specialSlotBar() const {
        return _specialSlotBar;
    }
    [[nodiscard]] const std::shared_ptr<ProgressBarScaleComponent>& specialSlotBar1() const {
        return _specialSlotBar1;
    }
    [[nodiscard]] double specialSlotInterval() const { return specialSlotInterval_; }
    [[nodiscard]] bool bannerShown() const;

    // --- what the list asks of the clip
    virtual void makeObjectTileSpecial(bool showCountdown, std::int32_t interval,
                                       std::int32_t fullLength = -1);
    virtual void resumeSpecialTile(bool timed, std::int32_t secondsLeft, std::int32_t fullLength);
    void cleanUpSpecialSlot() { stopTimer(); }
    virtual void animOut(AnimateOutCB callback);
    virtual void flipIn();
    virtual void animIn();
    virtual void pauseTimer();
    virtual void hideAfterAnimationComplete();
    virtual void applyGlow(std::uint32_t colour);
    virtual void removeGlow();
    void dispose() override;

protected:
    // Requests the two clips (a missing special one is skipped) and registers the seven sounds.
    void addAssetsRequired() override;
    // Builds the tile from its clips; a subclass calls this first, then sets up its own children,
    // then `setTileReady()`.
    void onAssetsArrived() override;
    // The clips from their descriptors, stopped on their first frame; null without a descriptor.
    virtual std::shared_ptr<platform::MovieClip> makeTileUI();
    virtual std::shared_ptr<platform::MovieClip> makeSpecialTileUI();
    virtual void refreshUI();
    virtual void showMainLayer();
    virtual void flip();
    virtual void onExitComplete();
    virtual void hideMainLayer();
    virtual void onFlipInComplete();
    virtual void stopTimer();
    virtual void onInklingTimerEvent();
    void onStageLost() override;
    // Reports to the list that this tile is set up.
    void setTileReady();

    r51core::assets::AssetDescriptorPtr assetDesc;
    r51core::assets::AssetDescriptorPtr specialAssetDesc;
    // Not owned: the list owns its tiles.
    BaseObjectListLayOut* parentSp;
    std::vector<std::string> _itemNames;
    std::shared_ptr<platform::Timer> _timer;
    bool _isMarkedSpecial = false;
    bool _isAnimating = false;
    std::shared_ptr<platform::MovieClip> _tileUI;
    std::shared_ptr<platform::MovieClip> _specialTileUI;
    std::shared_ptr<platform::DisplayObject> _specialSlotBG, _specialSlotBG1;
    std::shared_ptr<ProgressBarScaleComponent> _specialSlotBar, _specialSlotBar1;
    std::shared_ptr<platform::DisplayObject> _inklingBanner;
    std::shared_ptr<platform::Shape> glowLayer;
    double specialSlotInterval_ = 0;
    std::int32_t timer_constant = 0;

private:
    void startCountdown(std::int32_t interval, std::int32_t fullLength);
    void refreshBar();
    void onBarEmptied();
    void setupSpecialTitle();
    void showSpecialClip();
    void showTileClip();
    void startBannerAndSounds();
    void stopBannerTimer();
    // Calls `then` when the current frame's "anim" child reaches its last frame (at once without one).
    void onAnimEnd(std::function<void()> then);
    void gotoFrame(const char* label);
    [[nodiscard]] std::shared_ptr<ProgressBarScaleComponent>
    barOver(const std::shared_ptr<platform::MovieClip>& clip, std::shared_ptr<platform::DisplayObject>& bg);

    audio::IAudioManager* audio_;
    AnimateOutCB animateOutCB;
    std::shared_ptr<platform::Timer> _inklingBannerTimer;
    std::vector<platform::ScopedListener> timerListeners_;
    platform::ScopedListener bannerTimerListener_;
    platform::ScopedListener bannerClickListener_;
    // The name the countdown stands for: once it leaves the tile, the countdown can no longer expire.
    std::optional<std::string> specialName_;
    bool expiryArmed_ = false;
    std::weak_ptr<platform::MovieClip> watchedAnim_;
};

} // namespace vess::ui::hog
