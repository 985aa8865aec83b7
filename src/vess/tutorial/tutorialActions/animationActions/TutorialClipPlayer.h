#pragma once

#include <functional>
#include <memory>

#include "platform/display/Rectangle.h"
#include "r51core/assets/AssetDescriptor.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Sprite;
}
namespace vess::ui {
class VessUIComponent;
}

namespace vess::tutorial::tutorialActions::animationActions {

// A looping clip on the tutorial layer: loads the clip of its descriptor and, once it is there,
// shows it centred on the screen, 200 points (times the vertical UI scale) below the centre, taking
// no taps, until its owner takes it away. The callback is kept for the members.
class TutorialClipPlayer : public vess::ui::UIComponentSprite {
public:
    using Callback = std::function<void()>;
    static constexpr double BELOW_CENTRE = 200;

    TutorialClipPlayer(ConstructionKey key, r51core::assets::AssetDescriptorPtr clip, Callback callback);
    ~TutorialClipPlayer() override;

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& clipInstance() const { return _clip; }
    // The layer component that holds this player on the tutorial layer; none before the clip came.
    [[nodiscard]] const std::shared_ptr<vess::ui::VessUIComponent>& layerComponent() const {
        return _layerComponent;
    }

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void assetDownloadingFailed(platform::Event& evt) override;
    // Starts the clip, which repeats until it is taken away.
    virtual void playClip();
    // Takes the player off the tutorial layer; a debug line when it is on none.
    void takeOffLayer();

    r51core::assets::AssetDescriptorPtr _descriptor;
    std::shared_ptr<platform::Sprite> _clip;
    std::shared_ptr<vess::ui::VessUIComponent> _layerComponent;
    Callback _callback;
    platform::Rectangle _visibleRect;
};

} // namespace vess::tutorial::tutorialActions::animationActions
