#include "vess/messagecenter/ui/views/friends/help/SocialDooberComponent.h"

#include <set>
#include <utility>

#include "platform/core/Event.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/core/VessUIComponent.h"

namespace vess::messagecenter::friends::help {

namespace {

using datatypes::VessAssetDescriptorEnum;

// Nobody holds an animation but this set, from its creation to its last frame. A soft restart (and
// the test fixture's reset) drops the animations still playing: their layers go with the start.
class PlayingDoobers : public platform::Singleton<PlayingDoobers> {
    friend Singleton;

public:
    std::set<std::shared_ptr<SocialDooberComponent>> all;
    void reset() {
        auto playing = std::move(all);
        all.clear();
        for (const auto& animation : playing) {
            animation->abandon();
        }
    }

private:
    PlayingDoobers() = default;
};

std::set<std::shared_ptr<SocialDooberComponent>>& live() {
    return PlayingDoobers::instance().all;
}

r51core::assets::AssetDescriptorPtr descriptorOf(const std::string& type) {
    if (type == SocialDooberComponent::INK_ANIMATION_ALL) {
        return VessAssetDescriptorEnum::socialInkDooberAnimationAll();
    }
    if (type == SocialDooberComponent::CRAFT_ANIMATION) {
        return VessAssetDescriptorEnum::clockDooberAnimation();
    }
    if (type == SocialDooberComponent::CRAFT_ANIMATION_ALL) {
        return VessAssetDescriptorEnum::clockDooberAnimationAll();
    }
    return VessAssetDescriptorEnum::socialInkDooberAnimation();
}

} // namespace

void SocialDooberComponent::play(const std::string& type,
                                 const std::shared_ptr<platform::DisplayObject>& parentSprite) {
    auto animation =
        r51core::assets::WaitingForAssetsSprite::create<SocialDooberComponent>(type, parentSprite);
    // Art that was there already may have played it to its end, or failed, inside create.
    if (!animation->finished_) {
        live().insert(std::move(animation));
    }
}

std::size_t SocialDooberComponent::liveCount() {
    return live().size();
}

std::vector<std::shared_ptr<SocialDooberComponent>> SocialDooberComponent::liveAnimations() {
    return {live().begin(), live().end()};
}

SocialDooberComponent::SocialDooberComponent(ConstructionKey key, std::string type,
                                             const std::shared_ptr<platform::DisplayObject>& parentSprite)
    : VessWaitingForAssetsSprite(key), type_(std::move(type)), button_(parentSprite) {}

void SocialDooberComponent::addAssetsRequired() {
    addAssetToDownload(descriptorOf(type_));
}

void SocialDooberComponent::onAssetsArrived() {
    clip_ = getClipAsset(descriptorOf(type_), nullptr, false);
    const auto& layer = ui::LayerEnum::popupTooltipLayer();
    auto button = button_.lock();
    if (!clip_ || !layer) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "SocialDooberComponent",
                                   "no animation for " + type_);
        finish();
        return;
    }
    component_ = r51core::ui::UIComponent::create<ui::VessUIComponent>(
        std::static_pointer_cast<platform::DisplayObject>(clip_), 0);
    layer->addComponent(component_);
    // Taken once: the animation does not follow the button.
    if (button) {
        const platform::DisplayObject* root = button->root();
        const platform::Rectangle bounds = button->getBounds(root != nullptr ? root : button.get());
        component_->display()->setX(bounds.x + bounds.width / 2);
        component_->display()->setY(bounds.y - clip_->height());
    }
    // Read after the playhead has moved: the frame the clip now shows.
    frameListener_ =
        clip_->addEventListener(platform::Event::EXIT_FRAME, [this](platform::Event&) { onClipFrame(); });
    // From the last frame the clip wraps to its first and plays through once.
    clip_->gotoAndPlay(clip_->totalFrames());
}

void SocialDooberComponent::assetDownloadingFailed(platform::Event& evt) {
    VessWaitingForAssetsSprite::assetDownloadingFailed(evt);
    finish();
}

void SocialDooberComponent::onClipFrame() {
    if (!clip_) {
        return;
    }
    // The clip starts on its last frame and a new clip holds its first frame one turn, so the
    // last frame seen before the playhead has moved off it is the start, not the end.
    if (clip_->currentFrame() < clip_->totalFrames()) {
        leftLastFrame_ = true;
        return;
    }
    if (clip_->totalFrames() > 1 && !leftLastFrame_) {
        return;
    }
    clip_->stop();
    finish();
}

void SocialDooberComponent::abandon() {
    finished_ = true;
    frameListener_ = platform::ScopedListener();
    component_.reset();
    clip_.reset();
}

void SocialDooberComponent::finish() {
    finished_ = true;
    frameListener_ = platform::ScopedListener();
    if (component_) {
        if (auto* parent = component_->parent()) {
            parent->removeComponent(*component_);
        }
        component_.reset();
    }
    clip_.reset();
    // Last: this may be the set's only hold on the animation.
    for (auto it = live().begin(); it != live().end(); ++it) {
        if (it->get() == this) {
            auto self = *it;
            live().erase(it);
            return;
        }
    }
}

} // namespace vess::messagecenter::friends::help
