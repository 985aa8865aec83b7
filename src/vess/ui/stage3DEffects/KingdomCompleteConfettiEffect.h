#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Rectangle.h"
#include "vess/ui/stage3DEffects/OneShotEffect.h"

namespace platform::gpu {
class DisplayObject;
class TextField;
class Tween;
} // namespace platform::gpu

namespace vess::ui::stage3DEffects {

// The kingdom-complete banner over confetti, on the GPU conversation layer. It hides the world HUD
// and blocks input from its start; the banner grows in place for 1.5 s and rises 200 points for
// 3 s. The story form then opens the kingdom-complete popup of the island on screen and calls back
// when that popup closes (input is free while it is up); the revisit form calls back at once. The
// callback runs once, also when the bundle never comes (the blocker released, the HUD shown again).
class KingdomCompleteConfettiEffect final : public OneShotEffect {
public:
    using Callback = std::function<void()>;
    // Opens the kingdom-complete popup with `onClosed` as its close callback; the game root's
    // default opens `KingdomCompletePopup` through the popup queue.
    using PopupOpener = std::function<void(const std::string& islandKey, Callback onClosed)>;

    static constexpr const char* FOLDER = "$CATALOG$/assets/effects/KingdomCompleteConfetti/$OS$/$SCALE$/";
    static constexpr const char* SOUND = "$CATALOG$/sounds/SFX/BV_SFX_KingdomComplete.mp3";
    static constexpr const char* STORY_TEXT = "STORY_COMPLETE";
    static constexpr const char* REVISIT_TEXT = "REVISIT_COMPLETE";
    static constexpr double GROW_S = 1.5;
    static constexpr double RISE_S = 3;
    static constexpr double RISE = 200;
    static constexpr double START_SCALE = 0.6;
    static constexpr double CONFETTI_TOP = 0.15;
    static constexpr double FONT_SIZE = 72;
    static constexpr std::uint32_t TEXT_COLOUR = 0x462407;

    [[nodiscard]] static std::shared_ptr<KingdomCompleteConfettiEffect> create(Callback callback = nullptr,
                                                                               bool revisit = false);
    static void setPopupOpener(PopupOpener opener);

    KingdomCompleteConfettiEffect() = default;

    [[nodiscard]] bool revisit() const { return revisit_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::Sprite>& bannerContainer() const {
        return bannerHolder_;
    }
    [[nodiscard]] const std::shared_ptr<platform::gpu::Sprite>& confettiContainer() const {
        return confettiHolder_;
    }
    [[nodiscard]] const std::shared_ptr<platform::gpu::TextField>& text() const { return text_; }
    void dispose() override;

protected:
    void onArtArrived() override;
    void onArtFailed() override;

private:
    void start();
    void centreBanner();
    void rise();
    void bannerDone();
    void finish();
    void releaseBlocker();
    [[nodiscard]] platform::Rectangle screenRect() const;

    bool revisit_ = false;
    bool blocking_ = false;
    std::string islandKey_;
    std::shared_ptr<platform::gpu::Sprite> bannerHolder_;
    std::shared_ptr<platform::gpu::Sprite> confettiHolder_;
    std::shared_ptr<platform::gpu::DisplayObject> banner_;
    std::shared_ptr<platform::gpu::DisplayObject> confetti_;
    std::shared_ptr<platform::gpu::TextField> text_;
    std::shared_ptr<platform::gpu::Tween> tween_;
};

} // namespace vess::ui::stage3DEffects
