#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/base/VessWaitingForAssetsSprite.h"

namespace platform {
class DisplayObject;
class MovieClip;
} // namespace platform
namespace r51core::ui {
class UIComponent;
}

namespace vess::messagecenter::friends::help {

// The short ink or clock animation over a help button. It is made in the tap handler and owns
// itself until it has played once: its place is read from the button when the clip arrives and
// never again, so it plays to its end on the popup tooltip layer whatever becomes of the button or
// its page. Several play side by side.
class SocialDooberComponent : public ui::VessWaitingForAssetsSprite {
public:
    static constexpr const char* INK_ANIMATION = "ink_animation";
    static constexpr const char* INK_ANIMATION_ALL = "ink_animation_all";
    static constexpr const char* CRAFT_ANIMATION = "craft_animation";
    static constexpr const char* CRAFT_ANIMATION_ALL = "craft_animation_all";

    // Starts the animation of `type` over `parentSprite`; nothing to keep.
    static void play(const std::string& type, const std::shared_ptr<platform::DisplayObject>& parentSprite);

    SocialDooberComponent(ConstructionKey key, std::string type,
                          const std::shared_ptr<platform::DisplayObject>& parentSprite);

    [[nodiscard]] const std::string& type() const { return type_; }
    // The component that carries the clip while it plays; null before and after.
    [[nodiscard]] const std::shared_ptr<r51core::ui::UIComponent>& layerComponent() const {
        return component_;
    }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }
    // Ends it without touching its layer, which a restart takes away.
    void abandon();
    // Animations loading or playing now.
    [[nodiscard]] static std::size_t liveCount();
    [[nodiscard]] static std::vector<std::shared_ptr<SocialDooberComponent>> liveAnimations();

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    // The base's refresh popup, and the animation that will never show lets itself go.
    void assetDownloadingFailed(platform::Event& evt) override;

private:
    void onClipFrame();
    void finish();

    std::string type_;
    std::weak_ptr<platform::DisplayObject> button_;
    std::shared_ptr<platform::MovieClip> clip_;
    std::shared_ptr<r51core::ui::UIComponent> component_;
    platform::ScopedListener frameListener_;
    bool finished_ = false;
    // The playhead has left the last frame it started on: the next time it stands there, the
    // clip has played through once.
    bool leftLastFrame_ = false;
};

} // namespace vess::messagecenter::friends::help
