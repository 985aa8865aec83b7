#pragma once

#include <memory>
#include <string>

#include "platform/core/MainLoop.h"
#include "vess/ui/stage3DEffects/OneShotEffect.h"

namespace platform {
class BitmapData;
}
namespace platform::gpu {
class Image;
class Tween;
} // namespace platform::gpu

namespace vess::ui::stage3DEffects {

class CraftInklingAnimation;

// A crafted kingdom object: its burst with an ink character, then the item growing to twice its
// size about the stage centre, standing 2 s, and flying along a curve into the HUD's craft button,
// a glow at each end. It holds the quest dialogues from its making to its end, releases them once,
// and announces "Event_Craft_Kingdom_Object_Effect_Complete" on the global bus last. With L the
// burst's length: L item and first glow, L + 0.8 s full size, L + 2.8 s flight, L + 3.6 s second
// glow and the end.
class CraftKingdomObjectEffect final : public OneShotEffect {
public:
    static constexpr const char* EVENT_COMPLETE = "Event_Craft_Kingdom_Object_Effect_Complete";
    static constexpr const char* FOLDER = "$CATALOG$/assets/effects/CraftKingdomObject/$OS$/$SCALE$/";
    static constexpr const char* LANTERN_FOLDER =
        "$CATALOG$/assets/effects/CraftKingdomLanternObject/$OS$/$SCALE$/";
    static constexpr const char* NULL_IMAGE_LOG =
        "Craft complete animation effect failing due to null bitmapdata";
    static constexpr double GROW_TIME = 0.8;
    static constexpr double STAND_MS = 2800;
    static constexpr double FLIGHT_TIME = 0.8;

    // Whether its art and its ink character are in and its timeline has begun.
    [[nodiscard]] bool started() const { return started_; }

    // `itemImage` may be null: the item then flies as a transparent square.
    [[nodiscard]] static std::shared_ptr<CraftKingdomObjectEffect>
    create(const std::shared_ptr<platform::BitmapData>& itemImage, const std::string& specialForm);

    [[nodiscard]] const std::string& folder() const { return folder_; }
    [[nodiscard]] const std::shared_ptr<CraftInklingAnimation>& inkling() const { return ink_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::Sprite>& itemHolder() const { return holder_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::Image>& itemImage() const { return image_; }
    void dispose() override;

    CraftKingdomObjectEffect() = default;

protected:
    void onArtArrived() override;
    void onArtFailed() override;

private:
    void tryStart();
    void onBurstComplete();
    void fly();
    void arrived();
    void releaseQuestFlow();

    std::string folder_;
    std::shared_ptr<CraftInklingAnimation> ink_;
    std::shared_ptr<platform::gpu::Image> image_;
    std::shared_ptr<platform::gpu::Sprite> holder_;
    std::shared_ptr<platform::gpu::Tween> holderTween_;
    std::shared_ptr<platform::gpu::Tween> clipTween_;
    platform::MainLoop::TaskId standTimer_ = 0;
    platform::ScopedListener inkReady_;
    bool artIn_ = false;
    bool inkIn_ = false;
    bool started_ = false;
    bool holding_ = false;
};

} // namespace vess::ui::stage3DEffects
