/*
 * Loads a clip, shows it on the tutorial layer and starts it. The descriptor is added to the
 * required assets, and their arrival builds the display, wraps the player in a layer component and
 * calls playClip. A subclass decides when to call takeOffLayer, which undoes the layer part.
 */
#include "vess/tutorial/tutorialActions/animationActions/TutorialClipPlayer.h"

#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/Game.h"
#include "r51core/device/StageReference.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/core/VessUIComponent.h"

namespace vess::tutorial::tutorialActions::animationActions {

TutorialClipPlayer::TutorialClipPlayer(ConstructionKey key, r51core::assets::AssetDescriptorPtr clip,
                                       Callback callback)
    : UIComponentSprite(key), _descriptor(std::move(clip)), _callback(std::move(callback)) {}

TutorialClipPlayer::~TutorialClipPlayer() = default;

void TutorialClipPlayer::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    if (_descriptor) {
        addAssetToDownload(_descriptor);
    }
}

void TutorialClipPlayer::onAssetsArrived() {
    _visibleRect = platform::Rectangle(0, 0, r51core::Game::appWidth(), r51core::Game::appHeight());
    _clip = _descriptor ? getSpriteAsset(_descriptor, nullptr, false) : nullptr;
    // Both the player and its clip ignore the mouse, so that the hand does not catch the gesture
    // it shows.
    setMouseEnabled(false);
    setMouseChildren(false);
    if (_clip) {
        // The scale is set before the alignment, which has to centre the clip at its final size.
        _clip->setScaleX(scaleFactor);
        _clip->setScaleY(scaleFactor);
        _clip->setMouseEnabled(false);
        _clip->setMouseChildren(false);
        addChild(_clip);
        r51core::ui::Align::alignTo(_clip.get(), _visibleRect, r51core::ui::Align::CENTER_ALL);
        // Added to the centred position: with a vertical UI scale of 0.5 the clip sits 200 * 0.5 =
        // 100 points lower.
        _clip->setY(_clip->y() + BELOW_CENTRE * r51core::device::StageReference::stageUIscaleY());
    } else {
        platform::trace("TutorialClipPlayer: the clip is not in its library; nothing is shown");
    }
    // Made even when the clip is missing, so that takeOffLayer has a component to remove.
    _layerComponent = r51core::ui::UIComponent::create<vess::ui::VessUIComponent>(
        std::static_pointer_cast<platform::DisplayObject>(shared_from_this()));
    if (const auto& layer = vess::ui::LayerEnum::tutorialLayer()) {
        layer->addComponent(_layerComponent);
    }
    UIComponentSprite::onAssetsArrived();
    playClip();
}

void TutorialClipPlayer::assetDownloadingFailed(platform::Event& evt) {
    UIComponentSprite::assetDownloadingFailed(evt);
    platform::trace("TutorialClipPlayer: the clip's art failed to load; nothing is shown");
}

void TutorialClipPlayer::playClip() {
    // Art that is a plain sprite has no timeline to start and stays still.
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(_clip)) {
        clip->gotoAndPlay(1);
    }
}

void TutorialClipPlayer::takeOffLayer() {
    // The member is emptied first, so a second call just logs; the local keeps the component alive
    // while its parent removes it.
    auto component = std::exchange(_layerComponent, nullptr);
    if (!component || component->parent() == nullptr) {
        platform::trace("TutorialClipPlayer: no layer holds the clip player");
        return;
    }
    component->parent()->removeComponent(*component);
}

} // namespace vess::tutorial::tutorialActions::animationActions
