/*
 * Builds a conversation view from a dialog box, one picture per character name and a screen
 * blocker, and turns the separate loads into one ready report. runConstructorSteps() makes and
 * counts the parts, each part reports through partReady(), and the last report lays the view out
 * and calls the callback. Part and stage handlers hold weak references, so one that fires after
 * the view is gone does nothing. showView() and hideView() can be repeated, while disposeUI() is
 * final: its flag makes later show, hide and dialog calls return at once.
 */
#include "vess/quests/ui/conversation/QuestConversationNativeViewShared.h"

#include <algorithm>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/Game.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/quests/ui/conversation/QuestConversationNativeCharacterComponent.h"
#include "vess/quests/ui/conversation/QuestConversationNativeDialogComponent.h"
#include "vess/ui/LayerEnum.h"

namespace vess::quests::ui::conversation {

namespace {

// The blocker's own class, so that the toolkit's factory knows what it makes.
class ConversationScreenBlocker : public r51core::ui::UIComponent {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.quests.ui.conversation::ConversationScreenBlocker";
    explicit ConversationScreenBlocker(ConstructionKey key) : UIComponent(key, makeShape()) {}

private:
    // Static because it runs while the base constructor's arguments are evaluated, before the
    // object's own members exist.
    static std::shared_ptr<platform::Sprite> makeShape() {
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->setName("conversationScreenBlocker");
        // Almost transparent: a fill the pointer still hits.
        sprite->graphics()->beginFill(0x000000, 0.001);
        // Only a starting size: layout() stretches the sprite to the visible area through its
        // width and height.
        sprite->graphics()->drawRect(0, 0, 100, 100);
        sprite->graphics()->endFill();
        return sprite;
    }
};

[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<QuestConversationNativeViewShared>(
        QuestConversationNativeViewShared::QUALIFIED_NAME, {});
    platform::ClassRegistry::instance().registerClass<ConversationScreenBlocker>(
        ConversationScreenBlocker::QUALIFIED_NAME, {});
    return true;
}();

// Read anew at each call, so a layout after a resize works with the current application size.
platform::Rectangle visibleArea() {
    return {0, 0, r51core::Game::appWidth(), r51core::Game::appHeight()};
}

} // namespace

// Stores the arguments and names the container, no more. The parts need weak_from_this(), which
// yields nothing until a shared pointer owns the object, so they are made in
// runConstructorSteps().
QuestConversationNativeViewShared::QuestConversationNativeViewShared(ConstructionKey key,
                                                                     std::vector<std::string> charNames,
                                                                     platform::EventDispatcher* parent,
                                                                     std::function<void()> onViewRdyCB)
    : UIComponent(key, std::make_shared<platform::Sprite>()), charNames_(std::move(charNames)),
      parent_(parent), onViewRdyCB_(std::move(onViewRdyCB)) {
    container_ = display();
    if (container_) {
        container_->setName("nativeConversationView");
    }
}

QuestConversationNativeViewShared::~QuestConversationNativeViewShared() = default;

// Makes the parts, counts them and attaches their listeners before any speaker starts to load.
// With a box and two names pending_ stands at 3 when the first load() runs, so three different
// parts must report before the callback is called.
void QuestConversationNativeViewShared::runConstructorSteps() {
    UIComponent::runConstructorSteps();
    blocker_ = UIComponent::create<ConversationScreenBlocker>();
    // The view owns these listeners; a shared pointer captured in them would keep the view alive
    // through its own parts.
    std::weak_ptr<UIComponent> weak = weak_from_this();
    // The part's address serves only as an identity for partReady() and is never dereferenced
    // there.
    const auto onPart = [weak](const void* part) {
        return [weak, part](platform::Event&) {
            if (auto self = std::dynamic_pointer_cast<QuestConversationNativeViewShared>(weak.lock())) {
                self->partReady(part);
            }
        };
    };

    // Counted before any part can report, so no report brings the count to 0 early.
    ++pending_;
    dialogComponent_ = vess::ui::UIComponentSprite::create<QuestConversationNativeDialogComponent>(parent_);
    // A box that became ready inside create() may have sent its event before a listener could be
    // attached, so its state is asked first.
    if (dialogComponent_->isAllReady()) {
        // Its art was at hand: counted now, reported on the next turn like every other part.
        platform::MainLoop::instance().post([weak, part = dialogComponent_.get()] {
            if (auto self = std::dynamic_pointer_cast<QuestConversationNativeViewShared>(weak.lock())) {
                self->partReady(part);
            }
        });
    } else {
        partListeners_.emplace_back(dialogComponent_->addEventListener(
            vess::ui::VessWaitingForAssetsSprite::ASSETS_READY_EVENT, onPart(dialogComponent_.get())));
    }
    // The box's own stage events switch the resize listeners, so a view that is off the stage is
    // not laid out at every resize.
    partListeners_.emplace_back(
        dialogComponent_->addEventListener(platform::Event::ADDED_TO_STAGE, [weak](platform::Event&) {
            if (auto self = std::dynamic_pointer_cast<QuestConversationNativeViewShared>(weak.lock())) {
                self->listenToStage(true);
            }
        }));
    partListeners_.emplace_back(
        dialogComponent_->addEventListener(platform::Event::REMOVED_FROM_STAGE, [weak](platform::Event&) {
            if (auto self = std::dynamic_pointer_cast<QuestConversationNativeViewShared>(weak.lock())) {
                self->listenToStage(false);
            }
        }));
    container_->addChild(dialogComponent_);

    // A name listed twice gets two components, both loaded and counted, but switchSpeaker() finds
    // the first of them.
    for (const auto& name : charNames_) {
        auto speaker = std::make_shared<QuestConversationNativeCharacterComponent>(name);
        ++pending_;
        partListeners_.emplace_back(speaker->addEventListener(
            QuestConversationNativeCharacterComponent::ASSETS_READY_EVENT, onPart(speaker.get())));
        speakers_.push_back(speaker);
    }
    // Until the first line, the first speaker stands in front of the box.
    if (!speakers_.empty()) {
        activeSpeaker_ = speakers_.front();
        container_->addChild(activeSpeaker_);
    }
    constructing_ = false;
    // A loop of its own: a load() that reports at once must find all speakers already counted, or
    // the count could reach 0 with parts still to come.
    for (const auto& speaker : speakers_) {
        speaker->load();
    }
}

// Counts a part's first report and ignores the rest. With pending_ at 3, the reports box, A, A, B
// take it to 2, 1, 1 and 0, and only the last goes on to the layout and the callback.
void QuestConversationNativeViewShared::partReady(const void* part) {
    if (disposedUI_ || ready_ || pending_ <= 0 ||
        std::find(reported_.begin(), reported_.end(), part) != reported_.end()) {
        return;
    }
    reported_.push_back(part);
    if (--pending_ > 0) {
        return;
    }
    // Set before the layout and the callback, so a report arriving during either returns at the
    // check above.
    ready_ = true;
    layout();
    if (onViewRdyCB_) {
        // Moved out and cleared before the call: the callback may dispose the view, and
        // disposeUI() would otherwise destroy the function while it runs. It also keeps the call
        // to a single one.
        auto callback = std::move(onViewRdyCB_);
        onViewRdyCB_ = nullptr;
        callback();
    }
}

// Works from the box outwards: the box is aligned first, the speaker is placed from the box's x,
// and the box then gives way if the two overlap. While the box has no art yet, only the blocker is
// sized.
void QuestConversationNativeViewShared::layout() {
    if (disposedUI_ || !dialogComponent_) {
        return;
    }
    const auto r = visibleArea();
    if (const auto& b = dialogComponent_->dialogBox()) {
        r51core::ui::Align::alignTo(b.get(), r, r51core::ui::Align::BOTTOM | r51core::ui::Align::CENTER_X2);
        if (activeSpeaker_) {
            const double cw = activeSpeaker_->width();
            // The speaker stands left of the box but not past the left edge. With the box at 400
            // and a speaker 260 wide, the speaker goes to 140 and the box stays. With the box at
            // 100, the speaker stops at 0 and the box moves to 260.
            activeSpeaker_->setX(std::max(0.0, b->x() - cw));
            activeSpeaker_->setY(r.y + r.height - activeSpeaker_->height());
            b->setX(std::max(b->x(), activeSpeaker_->x() + cw));
        }
    }
    if (blocker_ && blocker_->display()) {
        blocker_->display()->setX(r.x);
        blocker_->display()->setY(r.y);
        blocker_->display()->setWidth(r.width);
        blocker_->display()->setHeight(r.height);
    }
}

// Clears the old listeners first, so repeated calls with true do not stack handlers and a call
// with false needs no more than this.
void QuestConversationNativeViewShared::listenToStage(bool on) {
    stageListeners_.clear();
    if (!on || disposedUI_) {
        return;
    }
    auto* stage = r51core::device::StageReference::stage();
    // Without a stage nothing is attached; the box's next added-to-stage event tries again.
    if (stage == nullptr) {
        return;
    }
    std::weak_ptr<UIComponent> weak = weak_from_this();
    const auto relayout = [weak](platform::Event&) {
        if (auto self = std::dynamic_pointer_cast<QuestConversationNativeViewShared>(weak.lock())) {
            self->layout();
        }
    };
    stageListeners_.emplace_back(stage->addEventListener(platform::Event::RESIZE, relayout));
    stageListeners_.emplace_back(stage->addEventListener(platform::Event::FULLSCREEN, relayout));
}

// Swaps the picture on screen for the named speaker's and lays the view out again, since the new
// picture may have another width.
void QuestConversationNativeViewShared::switchSpeaker(const std::string& charName) {
    if (speakers_.empty()) {
        return;
    }
    // The last speaker is the fallback for an unknown name: with A, B and C loaded, a line by X
    // shows C.
    auto next = speakers_.back();
    for (const auto& speaker : speakers_) {
        if (speaker->charName() == charName) {
            next = speaker;
            break;
        }
    }
    if (next == activeSpeaker_) {
        return;
    }
    // The new picture goes into the container that held the old one, or into the view's own if the
    // old one had no parent.
    platform::DisplayObjectContainer* holder = container_.get();
    if (activeSpeaker_) {
        if (auto* parent = activeSpeaker_->parent()) {
            holder = parent;
            parent->removeChild(activeSpeaker_.get());
        }
    }
    activeSpeaker_ = next;
    holder->addChild(activeSpeaker_);
    layout();
}

void QuestConversationNativeViewShared::showDialog(const std::string& charName,
                                                   const std::string& dialogText) {
    if (disposedUI_) {
        return;
    }
    // Sent for each line, not by showView(), and before the speaker and text change. If a listener
    // disposes the view here, switchSpeaker() finds no speakers and the check after it finds no
    // box.
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(Event_Quest_Converstation_View_Shown));
    switchSpeaker(charName);
    if (dialogComponent_) {
        dialogComponent_->setText(dialogText);
    }
}

// Does nothing if the view is already in the layer. The layout comes before the adding, so the
// view enters the layer in its place.
void QuestConversationNativeViewShared::showView() {
    if (disposedUI_ ||
        (parent() != nullptr && parent() == vess::ui::LayerEnum::nativeConversationlayer().get())) {
        return;
    }
    layout();
    const auto& layer = vess::ui::LayerEnum::nativeConversationlayer();
    if (!layer) {
        return;
    }
    // The blocker goes in first and so lies beneath the view; the other way round it would take
    // the taps meant for the buttons.
    layer->addComponent(blocker_);
    layer->addComponent(std::static_pointer_cast<UIComponent>(shared_from_this()));
}

// Takes out only what is in the layer, but sends the Hidden event even if nothing was shown. The
// parts stay loaded for another showView().
void QuestConversationNativeViewShared::hideView() {
    if (disposedUI_) {
        return;
    }
    if (const auto& layer = vess::ui::LayerEnum::nativeConversationlayer()) {
        if (blocker_ && blocker_->parent() == layer.get()) {
            layer->removeComponent(*blocker_);
        }
        if (parent() == layer.get()) {
            layer->removeComponent(*this);
        }
    }
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(Event_Quest_Converstation_View_Hidden));
}

// Changes the container alone. The blocker is a separate component of the layer and goes on taking
// taps while the view is invisible.
void QuestConversationNativeViewShared::setVisible(bool val) {
    if (container_) {
        container_->setVisible(val);
    }
}

// The box's bounds with a margin, divided by the UI scale. A box at (200, 400) of 600 by 150
// becomes (150, 350) of 650 by 200, its right edge still at 800; at scale 2 the result is (75,
// 175) of 325 by 100.
platform::Rectangle QuestConversationNativeViewShared::getDialogBoxBounds() const {
    const auto& b = dialogComponent_ ? dialogComponent_->dialogBox() : nullptr;
    if (!b) {
        return {};
    }
    auto* stage = b->stage();
    platform::Rectangle r =
        b->getBounds(stage != nullptr ? static_cast<const platform::DisplayObject*>(stage) : nullptr);
    // Widened to the left and upwards only: the right and bottom edges stay.
    r.x -= 50;
    r.y -= 50;
    r.width += 50;
    r.height += 50;
    const double s = r51core::device::StageReference::stageUIscaleX();
    // A scale of 0 or less leaves the bounds undivided.
    if (s > 0) {
        r.x /= s;
        r.y /= s;
        r.width /= s;
        r.height /= s;
    }
    return r;
}

void QuestConversationNativeViewShared::disposeUI() {
    if (disposedUI_) {
        return;
    }
    // Set before anything is taken down, so calls that come back in during the teardown return
    // early.
    disposedUI_ = true;
    partListeners_.clear();
    stageListeners_.clear();
    onViewRdyCB_ = nullptr;
    // Repeats hideView()'s removal without its event: disposing a view does not send Hidden.
    if (const auto& layer = vess::ui::LayerEnum::nativeConversationlayer()) {
        if (blocker_ && blocker_->parent() == layer.get()) {
            layer->removeComponent(*blocker_);
        }
        if (parent() == layer.get()) {
            layer->removeComponent(*this);
        }
    }
    for (const auto& speaker : speakers_) {
        speaker->dispose();
    }
    speakers_.clear();
    activeSpeaker_.reset();
    if (blocker_) {
        blocker_->dispose();
        blocker_.reset();
    }
    if (dialogComponent_) {
        dialogComponent_->dispose();
        if (auto* holder = dialogComponent_->parent()) {
            holder->removeChild(dialogComponent_.get());
        }
        dialogComponent_.reset();
    }
    parent_ = nullptr;
    // The base is disposed last, once the view has let go of its parts.
    dispose();
}

} // namespace vess::quests::ui::conversation
