/*
 * Plays a conversation on the GPU stage with character renderers, a dialog bundle and, for some
 * characters, a magnifier. start() makes and counts the parts; each reports through partReady(),
 * the bundle by way of onBundleLoaded(), and the last report either lays the scene out or marks
 * the content as failed. showDialog() has an effect only after a good ready, and showView() and
 * hideView() can alternate until disposeUI(). The ready callback may dispose the view, so
 * partReady() looks at disposedUI_ again after it. Part handlers hold weak references and do
 * nothing once the view is gone.
 */
#include "vess/quests/ui/conversation/QuestConversationStage3DViewShared.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/MainLoop.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/PixelMaskDisplayObject.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/TouchEvent.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/device/StageReference.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/align/GpuAlign.h"
#include "vess/events/QuestEvent.h"
#include "vess/managers/RuleManager.h"
#include "vess/quests/ui/conversation/ConversationPopupGradientComponent.h"
#include "vess/quests/ui/conversation/QuestCharacterComponent.h"
#include "vess/quests/ui/conversation/QuestConversationAssetRenderer.h"
#include "vess/quests/ui/conversation/QuestConversationStage3DDialogBox.h"
#include "vess/quests/ui/conversation/QuestMagnifierComponent.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/managers/Stage3DCacheManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::quests::ui::conversation {

namespace {
using r51core::ui::Align;
using r51core::ui::GpuAlign;

// The visible area in GPU pixels.
platform::Rectangle gpuVisibleArea(double s) {
    // At scale 2 an application area of 1024 by 768 is 2048 by 1536 here.
    return {0, 0, r51core::Game::appWidth() * s, r51core::Game::appHeight() * s};
}

// Falls back to 1 for a scale of 0 or less, so callers can divide by the result.
double uiScale() {
    const double s = r51core::device::StageReference::stageUIscaleX();
    return s > 0 ? s : 1;
}
} // namespace

QuestConversationStage3DViewShared::QuestConversationStage3DViewShared(
    ConstructionKey, std::vector<std::string> charNames, platform::EventDispatcher* parent,
    std::function<void()> onViewRdyCB, bool showOverUI, bool useUITransparency)
    : charNames_(std::move(charNames)), parent_(parent), onViewRdyCB_(std::move(onViewRdyCB)),
      showOverUI_(showOverUI), useUITransparency_(useUITransparency) {}

QuestConversationStage3DViewShared::~QuestConversationStage3DViewShared() = default;

// Matches by substring, not by equality: an entry "guide" makes "Xguide_happy" a default
// character. A speaker that matches no entry is shown through the magnifier.
bool QuestConversationStage3DViewShared::isDefaultCharacter(const std::string& name) {
    for (const auto& character : managers::RuleManager::instance().getDefaultCharacters()) {
        // An empty entry (a stray comma) would match every name.
        if (!character.empty() && name.find(character) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Needs a shared pointer to the view already in place, for weak_from_this(). Each part is counted
// as it is made, and the bundle's load is started after all of them.
void QuestConversationStage3DViewShared::start() {
    container_ = std::make_shared<platform::gpu::Sprite>();
    container_->setName("stage3DConversationView");
    setDisplay(container_);
    // Holds the box and the speaker together, so that layout() can scale and move them as one.
    foreground_ = std::make_shared<platform::gpu::Sprite>();
    foreground_->setName("foreground");
    // A small texture that showView() stretches over the stage. The view made it and frees it in
    // disposeUI().
    blocker_ = std::make_shared<platform::gpu::Image>(platform::gpu::Texture::fromColor(10, 10, 0x01000000));
    blocker_->setName("conversationScreenBlocker");
    // The blocker and the container end every touch that reaches them.
    partListeners_.emplace_back(blocker_->addEventListener(platform::gpu::TouchEvent::TOUCH,
                                                           [](platform::Event& e) { e.stopPropagation(); }));
    partListeners_.emplace_back(container_->addEventListener(
        platform::gpu::TouchEvent::TOUCH, [](platform::Event& e) { e.stopPropagation(); }));

    std::weak_ptr<Stage3DUIComponent> weak = weak_from_this();
    const auto reach = [weak]() {
        return std::dynamic_pointer_cast<QuestConversationStage3DViewShared>(weak.lock());
    };
    // For a part that finished inside its own create(), before a listener could be attached.
    // Posting the report also keeps the ready callback from running before start() has returned.
    const auto later = [reach](const void* part) {
        platform::MainLoop::instance().post([reach, part] {
            if (auto self = reach()) {
                self->partReady(part);
            }
        });
    };
    const auto onPart = [reach](const void* part) {
        return [reach, part](platform::Event&) {
            if (auto self = reach()) {
                self->partReady(part);
            }
        };
    };

    bool anyMagnified = false;
    for (const auto& name : charNames_) {
        // The name's first character is dropped: "Xguide" asks for "guide". The empty case is
        // handled apart because substr(1) on an empty string throws.
        auto speaker = worldengine::WorldObjectRenderer::create<QuestCharacterComponent>(
            name.empty() ? std::string() : name.substr(1));
        ++pending_;
        if (speaker->isLoaded()) {
            later(speaker.get()); // it failed at once: a name that names no folder
        } else {
            partListeners_.emplace_back(speaker->addEventListener(
                worldengine::WorldObjectRenderer::ASSET_FULLY_LOADED, onPart(speaker.get())));
        }
        speakers_.push_back(speaker);
        // One speaker who is not a default character is enough to need the magnifier; one
        // magnifier serves them all.
        anyMagnified = anyMagnified || !isDefaultCharacter(name);
    }
    if (anyMagnified) {
        magnifier_ = worldengine::WorldObjectRenderer::create<QuestMagnifierComponent>();
        ++pending_;
        if (magnifier_->reported()) {
            later(magnifier_.get());
        } else {
            partListeners_.emplace_back(magnifier_->addEventListener(
                worldengine::WorldObjectRenderer::ASSET_FULLY_LOADED, onPart(magnifier_.get())));
        }
    }
    // The bundle counts as a part too: two speakers, a magnifier and the bundle make pending_ 4.
    assetRenderer_ = worldengine::WorldObjectRenderer::create<QuestConversationAssetRenderer>();
    ++pending_;
    // The bundle goes through onBundleLoaded() and not straight to partReady(), because the box
    // must exist before the last report is judged.
    partListeners_.emplace_back(assetRenderer_->addEventListener(
        worldengine::WorldObjectRenderer::ASSET_LOADED, [reach](platform::Event&) {
            if (auto self = reach()) {
                self->onBundleLoaded();
            }
        }));
    constructing_ = false;
    // Comes after the listener and the full count, so even a load that reports at once is neither
    // missed nor taken for the last part too early.
    assetRenderer_->load();
    // With no names activeSpeaker_ stays null and layout() places the box without a speaker.
    if (!speakers_.empty()) {
        activeSpeaker_ = speakers_.front();
    }
}

// Takes the box and the gradient out of the loaded bundle. A repeated event returns once the box
// exists.
void QuestConversationStage3DViewShared::onBundleLoaded() {
    if (disposedUI_ || dialogBox_) {
        return;
    }
    if (!assetRenderer_->failed()) {
        if (auto box = assetRenderer_->takeChild("dialogBox")) {
            dialogBox_ = std::make_shared<QuestConversationStage3DDialogBox>(box, parent_);
        }
        gradient_ =
            std::make_shared<ConversationPopupGradientComponent>(assetRenderer_->takeChild("gradient"));
    }
    // Reported after a failure too, or the count would never reach 0 and the player would get no
    // answer. The missing box then tells partReady() that the content failed.
    partReady(assetRenderer_.get());
}

// Counts the first report of each part. With pending_ at 4, a second report from the same speaker
// is found in reported_ and leaves the count alone.
void QuestConversationStage3DViewShared::partReady(const void* part) {
    if (disposedUI_ || ready_ || pending_ <= 0 ||
        std::find(reported_.begin(), reported_.end(), part) != reported_.end()) {
        return;
    }
    reported_.push_back(part);
    if (--pending_ > 0) {
        return;
    }
    ready_ = true;
    // Only the box and the magnifier decide this: a speaker that failed to load is counted like
    // the others and does not end the conversation.
    contentFailed_ = !dialogBox_ || (magnifier_ && magnifier_->failed());
    if (contentFailed_) {
        const std::string what = !dialogBox_ ? "the conversation bundle" : "the magnifier";
        viz::VIZManager::instance().logError(1, nullptr,
                                             "QuestConversationStage3DView: " + what +
                                                 " failed to load; the conversation is skipped");
    } else {
        // Only on this branch, because layout() uses dialogBox_ without testing it.
        layout();
    }
    if (onViewRdyCB_) {
        // Taken out of the member first, since the callback may call disposeUI(), which clears
        // onViewRdyCB_.
        auto callback = std::move(onViewRdyCB_);
        onViewRdyCB_ = nullptr;
        callback();
    }
    // After a disposal in the callback parent_ is null, and caching the UI now would leave it
    // cached, as disposeUI() does not run its teardown twice.
    if (disposedUI_) {
        return;
    }
    if (contentFailed_) {
        // Nothing to show a line in: the player ends the conversation as a skip.
        if (parent_ != nullptr) {
            // Sent after the ready callback, so the player hears that the view is ready before it
            // is told to skip.
            parent_->dispatchEvent(platform::Event(events::QuestEvent::SKIP_ALL_DIALOGS));
        }
        return;
    }
    if (showOverUI_) {
        if (auto* root = r51core::R51::mainClass()) {
            auto source = root->shared_from_this();
            std::vector<vess::ui::managers::Stage3DCacheManager::Hidden> hide;
            if (const auto& popups = vess::ui::LayerEnum::popupLayer()) {
                hide.emplace_back(popups);
            }
            if (const auto& hud = vess::ui::LayerEnum::hudLayer()) {
                hide.emplace_back(hud);
            }
            // An opaque picture covers the GPU scene under the game's clear areas: the scene's own
            // picture goes under it, or the conversation plays on a black screen.
            cachedUI_ = vess::ui::managers::Stage3DCacheManager::instance().cacheUIAsset(
                            source, vess::ui::LayerEnum::uiLayerStage3D(), hide, std::nullopt, std::nullopt,
                            useUITransparency_, !useUITransparency_) != nullptr;
        }
    }
}

// Places the box first, then the speaker from the box's x, and scales and aligns the whole
// foreground at the end. The positions inside the foreground are set before its scale, and the
// order matters because each step measures the one before.
void QuestConversationStage3DViewShared::layout() {
    const double s = uiScale();
    const auto r = gpuVisibleArea(s);
    if (gradient_) {
        // In the container first: a display object without a parent measures itself unscaled, and
        // the band is stretched to 1.2 screens.
        container_->addChildAt(gradient_, 0);
        const r51core::ui::Padding pad(-90 * s, 0, 0, -4);
        GpuAlign::alignTo(gradient_.get(), r, Align::BOTTOM | Align::CENTER_X, nullptr, &pad);
    }
    container_->addChild(foreground_);
    foreground_->addChild(dialogBox_);
    {
        // Raises the box by a tenth of its height: 30 for a box 300 high.
        const r51core::ui::Padding raised(0, 0, 0, 0.1 * dialogBox_->height());
        GpuAlign::alignTo(dialogBox_.get(), r, Align::BOTTOM | Align::CENTER_X, nullptr, &raised);
    }
    double speakerHeight = 0;
    if (activeSpeaker_) {
        // Decided by the speaker who is active when the view becomes ready; showDialog() does not
        // decide it again.
        magnified_ = magnifier_ && !isDefaultCharacter(activeSpeaker_->charName());
        if (magnified_) {
            // The speaker sits in a container cut to the magnifier's mask. The magnifier is added
            // after that container and so is drawn over it.
            maskContainer_ = std::make_shared<platform::gpu::PixelMaskDisplayObject>();
            maskContainer_->setName("maskContainer");
            foreground_->addChild(maskContainer_);
            foreground_->addChild(magnifier_);
            maskContainer_->addChild(activeSpeaker_);
            maskContainer_->setPixelMask(magnifier_->mask());
            // Truncated to whole pixels: a scale of 1.33 gives 106, not 106.4.
            const double k = std::trunc(80 * s);
            GpuAlign::alignTo(magnifier_.get(), r, Align::BOTTOM);
            magnifier_->setY(magnifier_->y() + magnifier_->height() / 2 - k);
            // Lets the magnifier overlap the box by k: with the box at 300, a width of 350 and k
            // at 80 it goes to 30, and its right edge lies at 380.
            magnifier_->setX(dialogBox_->x() - magnifier_->width() + k);
            // Puts the speaker's lower edge 2k above the magnifier's and, in the next line, the
            // right edge k/2 beyond it: 160 up and 40 across for a k of 80.
            maskContainer_->setY(magnifier_->y() + magnifier_->height() - maskContainer_->height() - 2 * k);
            maskContainer_->setX(magnifier_->x() + magnifier_->width() - maskContainer_->width() + k / 2);
        } else {
            foreground_->addChild(activeSpeaker_);
            GpuAlign::alignTo(activeSpeaker_.get(), r, Align::BOTTOM);
            // May be negative: a speaker 250 wide beside a box at 180 goes to -70. The foreground
            // is aligned as a whole afterwards.
            activeSpeaker_->setX(dialogBox_->x() - activeSpeaker_->width());
        }
        speakerHeight = activeSpeaker_->height();
    }
    foreground_->setScale(s);
    // The band starts 5% of the width from the left. The bottom padding is negative when the
    // container is taller than the speaker: 900 against 600 gives -300 and lowers the band.
    const r51core::ui::Padding pad(0.05 * r.width, 0, 0, -(container_->height() - speakerHeight));
    GpuAlign::alignTo(foreground_.get(), r, Align::BOTTOM_LEFT, nullptr, &pad);
    // The alignment takes the band's own offset (the speaker left of the box) unscaled: on a
    // screen whose UI scale is not 1 that pushed the box, and its Next and Skip, past the right edge.
    const platform::Rectangle own = foreground_->getBounds(foreground_.get());
    // Worked through: with own.x at -200 and a scale of 1.5 the left edge is 100 too far left, and
    // -200 * (1 - 1.5) adds the 100 back. At scale 1 the correction is 0.
    foreground_->setX(foreground_->x() + own.x * (1 - s));
    foreground_->setY(foreground_->y() + own.y * (1 - s));
}

// Lines that come before ready or after a failure are dropped, not kept for later. An unknown name
// leaves the present speaker on screen and changes only the text.
void QuestConversationStage3DViewShared::showDialog(const std::string& charName,
                                                    const std::string& dialogText) {
    if (disposedUI_ || contentFailed_ || !ready_) {
        return;
    }
    if (!activeSpeaker_ || activeSpeaker_->charName() != charName) {
        std::shared_ptr<QuestCharacterComponent> next;
        for (const auto& speaker : speakers_) {
            if (speaker->charName() == charName) {
                next = speaker;
                break;
            }
        }
        if (next && activeSpeaker_) {
            // The new speaker takes the old one's place: the arrangement made when ready holds.
            platform::gpu::DisplayObjectContainer* holder = activeSpeaker_->parent();
            next->setX(activeSpeaker_->x());
            next->setY(activeSpeaker_->y());
            // The holder is the mask container or the foreground, whichever layout() chose, so the
            // new speaker is masked exactly if the first one was.
            if (holder != nullptr) {
                holder->removeChild(activeSpeaker_.get());
                holder->addChild(next);
            }
            activeSpeaker_ = next;
        }
    }
    if (dialogBox_) {
        dialogBox_->setText(dialogText);
    }
}

// Without a GPU root it returns before shown_ is set, so a later call can still succeed.
void QuestConversationStage3DViewShared::showView() {
    if (disposedUI_ || shown_) {
        return;
    }
    auto root = vess::ui::LayerEnum::stage3DRoot();
    if (!root) {
        return;
    }
    shown_ = true;
    if (auto* stage = r51core::device::StageReference::stage()) {
        // Keeps the mouse from the display list's children while the conversation is up.
        // hideView() must undo it, or the rest of the UI stays deaf to the mouse.
        stage->setMouseChildren(false);
    }
    // The whole GPU stage, not only the display list's measure of it: nothing beneath is touchable.
    const auto r = gpuVisibleArea(uiScale());
    blocker_->setX(r.x);
    blocker_->setY(r.y);
    blocker_->setWidth(r.width);
    blocker_->setHeight(r.height);
    // The blocker goes in before the container and so lies beneath it, where it catches touches
    // that miss the conversation.
    root->addChild(blocker_);
    root->addChild(container_);
}

// The check of shown_ keeps a view that was never shown from switching the mouse back on. The
// parts are only taken off the root and can be shown again.
void QuestConversationStage3DViewShared::hideView() {
    if (disposedUI_ || !shown_) {
        return;
    }
    shown_ = false;
    if (auto* stage = r51core::device::StageReference::stage()) {
        stage->setMouseChildren(true);
    }
    blocker_->removeFromParent();
    container_->removeFromParent();
}

// Hides the container only; the blocker and the mouse lock from showView() stay in force.
void QuestConversationStage3DViewShared::setVisible(bool val) {
    if (container_) {
        container_->setVisible(val);
    }
}

platform::Rectangle QuestConversationStage3DViewShared::getDialogBoxBounds() const {
    if (!dialogBox_) {
        return {};
    }
    // Measured in GPU pixels and divided back to UI units: at scale 2, a box at (400, 900) of 1200
    // by 300 is returned as (200, 450) of 600 by 150.
    platform::Rectangle r = dialogBox_->getBounds(nullptr);
    const double s = uiScale();
    r.x /= s;
    r.y /= s;
    r.width /= s;
    r.height /= s;
    return r;
}

void QuestConversationStage3DViewShared::disposeUI() {
    if (disposedUI_) {
        return;
    }
    // Must come before the flag is set: hideView() returns at once on a disposed view, and the
    // mouse would stay locked.
    if (shown_) {
        hideView();
    }
    disposedUI_ = true;
    // Dropped before the parts are disposed, so that nothing they send on the way out reaches the
    // view.
    partListeners_.clear();
    onViewRdyCB_ = nullptr;
    parent_ = nullptr;
    for (const auto& speaker : speakers_) {
        speaker->removeFromParent();
        speaker->dispose();
    }
    speakers_.clear();
    activeSpeaker_.reset();
    if (dialogBox_) {
        dialogBox_->removeFromParent();
        dialogBox_->dispose();
        dialogBox_.reset();
    }
    if (gradient_) {
        gradient_->removeFromParent();
        gradient_->dispose();
        gradient_.reset();
    }
    if (assetRenderer_) {
        assetRenderer_->dispose();
        assetRenderer_.reset();
    }
    if (cachedUI_) {
        cachedUI_ = false;
        if (auto* root = r51core::R51::mainClass()) {
            vess::ui::managers::Stage3DCacheManager::instance().uncacheUIAsset(root->shared_from_this());
        }
    }
    if (maskContainer_) {
        // The mask belongs to the magnifier, so the container lets go of it before the magnifier
        // is disposed below.
        maskContainer_->setPixelMask(nullptr);
        maskContainer_->removeFromParent();
        maskContainer_->dispose();
        maskContainer_.reset();
    }
    if (magnifier_) {
        magnifier_->removeFromParent();
        magnifier_->dispose();
        magnifier_.reset();
    }
    if (container_) {
        container_->removeFromParent();
        container_->dispose();
    }
    foreground_.reset();
    if (blocker_) {
        // Fetched before the image is disposed, then freed after it, since this texture was made
        // for the blocker alone.
        auto texture = blocker_->texture();
        blocker_->removeFromParent();
        blocker_->dispose();
        blocker_.reset();
        if (texture) {
            texture->dispose();
        }
    }
    Stage3DUIComponent::dispose();
    // Released after the base's dispose(), because the container is also the display that was
    // given to the base in start().
    container_.reset();
}

} // namespace vess::quests::ui::conversation
