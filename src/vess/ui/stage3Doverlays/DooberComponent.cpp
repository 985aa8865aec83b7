/*
 * Flies a reward picture in two tweened legs with a stop between them, driven by a phase that
 * moves from loading to ended. The picture's arrival starts the first leg, the end of its x tween
 * leads to the mid point, and a timer or a tutorial resume event starts the final leg. Late
 * callbacks check the phase before they act, so a doober that has ended ignores them. A shared set
 * owns the doobers in flight; the normal end takes a doober out of it before running its
 * completion.
 */
#include "vess/ui/stage3Doverlays/DooberComponent.h"

#include <cmath>
#include <set>

#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/gpu/GlowFilter.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/Texture.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "vess/common/GpuAppSize.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace vess::ui::stage3Doverlays {

namespace {

// The doobers in flight hold themselves: the caller keeps no reference.
std::set<std::shared_ptr<DooberComponent>>& flying() {
    static std::set<std::shared_ptr<DooberComponent>> set;
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess.ui.stage3Doverlays::DooberComponent", [] { DooberComponent::disposeAll(); });
    return set;
}

platform::EventDispatcher& tutorialBus() {
    return vess::managers::TutorialStatus::get().bus();
}

// Back-in with the toolkit's overshoot of 1.70158.
double backIn(double t) {
    // The curve first dips below 0, so the doober pulls back before it flies off: at t = 0.5 it
    // gives 0.25 * (1.35079 - 1.70158), about -0.088, which is 8.8 % of the distance behind the
    // start.
    constexpr double s = 1.70158;
    return t * t * ((s + 1) * t - s);
}

std::shared_ptr<platform::gpu::Tween> move(DooberComponent& doober, const std::string& property, double to,
                                           double time) {
    // The doober's address is the tween's target, by which removeTweens(this) finds it again. The
    // accessors hold a bare pointer, so the tweens must be removed before the doober goes;
    // dispose() and the destructor both do it. A property other than "x" moves y.
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(&doober), time);
    auto* d = &doober;
    if (property == "x") {
        tween->animate(
            "x", [d] { return d->x(); }, [d](double v) { d->setX(v); }, to);
    } else {
        tween->animate(
            "y", [d] { return d->y(); }, [d](double v) { d->setY(v); }, to);
    }
    return tween;
}

} // namespace

std::shared_ptr<DooberComponent> DooberComponent::fly(std::string itemKey, platform::Point source,
                                                      platform::Point destination, std::int32_t quantity,
                                                      std::function<void()> onComplete) {
    auto doober = std::make_shared<DooberComponent>(Token{}, std::move(itemKey), source, destination,
                                                    quantity, std::move(onComplete));
    // Entered before the start, so that a load failing at once finds the doober in the set and
    // end() can take it out.
    flying().insert(doober);
    doober->start();
    return doober;
}

DooberComponent::DooberComponent(Token, std::string itemKey, platform::Point source,
                                 platform::Point destination, std::int32_t quantity,
                                 std::function<void()> onComplete)
    : Stage3DUIComponent(std::make_shared<platform::gpu::Sprite>()), itemKey_(std::move(itemKey)),
      source_(source), destination_(destination), quantity_(quantity), onComplete_(std::move(onComplete)) {}

DooberComponent::~DooberComponent() {
    ToolkitJuggler::instance().removeTweens(this);
    if (waitTask_ != 0) {
        platform::MainLoop::instance().cancel(waitTask_);
    }
}

std::size_t DooberComponent::inFlight() {
    return flying().size();
}

void DooberComponent::disposeAll() {
    // The set is emptied before the loop, so a change to it during a disposal cannot disturb the
    // iteration; the local copy keeps the doobers alive meanwhile.
    auto all = std::move(flying());
    flying().clear();
    for (const auto& d : all) {
        d->onComplete_ = nullptr;
        if (!d->isDisposed()) {
            d->dispose();
        }
    }
}

void DooberComponent::start() {
    listenForPause();
    // The load may outlast the doober, so its callbacks hold it weakly and act only while the
    // phase is still Loading. A missing bitmap or a failed load goes to end(), which still runs
    // the completion.
    std::weak_ptr<Stage3DUIComponent> weak = shared_from_this();
    auto bitmap = std::make_shared<platform::Bitmap>();
    managers::util::LoadImageUtil::loadImageFromURL(
        bitmap, DOOBER_IMG_URL + itemKey_ + ".jxr", nullptr, managers::util::LoadImageUtil::NO_FIT_LIMIT,
        managers::util::LoadImageUtil::NO_FIT_LIMIT, 0, 0,
        [weak](const std::shared_ptr<platform::Bitmap>& loaded) {
            auto self = std::static_pointer_cast<DooberComponent>(weak.lock());
            if (!self || self->phase_ != Phase::Loading) {
                return;
            }
            const auto& data = loaded ? loaded->bitmapData() : nullptr;
            if (!data) {
                self->end();
                return;
            }
            auto image =
                std::make_shared<platform::gpu::Image>(platform::gpu::Texture::fromBitmapData(*data));
            self->onPicture(image, image->width(), image->height());
        },
        false, 1,
        [weak] {
            if (auto self = std::static_pointer_cast<DooberComponent>(weak.lock());
                self && self->phase_ == Phase::Loading) {
                self->end();
            }
        });
}

void DooberComponent::onPicture(const std::shared_ptr<platform::gpu::Image>& picture, double width,
                                double height) {
    picture_ = picture;
    addChild(picture_);
    // A quantity of 1 or less shows no number.
    quantityText_ = std::make_shared<platform::gpu::TextField>(
        120, 80, quantity_ > 1 ? std::to_string(quantity_) : "", "Verdana", 28, 0xFFFFFF);
    addChild(quantityText_);
    // Centres the 80-high field on the picture: a height of 100 gives y = 10.
    quantityText_->setY((height - 80) / 2);
    quantityText_->setX(width - quantityText_->textBounds().x);
    if (const auto& layer = LayerEnum::stage3DDooberLayer()) {
        layer->addComponent(std::static_pointer_cast<DooberComponent>(shared_from_this()));
    }
    setX(source_.x);
    setY(source_.y);
    const double w = std::floor(static_cast<double>(common::GpuAppSize::width()));
    const double h = std::floor(static_cast<double>(common::GpuAppSize::height()));
    auto& random = platform::Random::instance();
    const double r1 = random.next();
    const double r2 = random.next();
    // For draws between 0 and 1 the point lies at 30 to 60 % of the width and 45 to 65 % of the
    // height. On a 1000 x 800 stage, two draws of 0.5 give (450, 440).
    mid_ = {0.3 * w + r1 * 0.3 * w, 0.45 * h + r2 * 0.2 * h};
    phase_ = Phase::FirstLeg;
    auto& juggler = ToolkitJuggler::instance();
    auto ty = move(*this, "y", mid_.y, FIRST_LEG);
    ty->setTransitionFunc(backIn);
    auto tx = move(*this, "x", mid_.x, FIRST_LEG);
    tx->setTransition(platform::gpu::Transitions::EASE_IN_CIRC);
    // Both tweens last FIRST_LEG; one of them carries the completion, so the mid point is
    // announced once.
    tx->setOnComplete([this] { atMidPoint(); });
    juggler.add(std::move(ty));
    juggler.add(std::move(tx));
}

void DooberComponent::listenForPause() {
    pauseListener_ = tutorialBus().addEventListener(PAUSE_DOOBER, [this](platform::Event& e) { onPause(e); });
}

void DooberComponent::onPause(platform::Event& e) {
    const auto* event = dynamic_cast<const events::TutorialEvent*>(&e);
    // The event's data names the item to hold; a pause meant for another item leaves this doober
    // listening.
    if (!event || event->data.asString() != itemKey_) {
        return;
    }
    // One pause is taken per flight, and resume is listened for from here on, so a resume sent
    // before any pause has no effect. The resume event is not matched against the item key.
    pauseListener_ = platform::ScopedListener();
    resumeListener_ = tutorialBus().addEventListener(RESUME_DOOBER, [this](platform::Event&) { onResume(); });
    paused_ = true;
}

void DooberComponent::onResume() {
    resumeListener_ = platform::ScopedListener();
    // Before the mid point the pause is only cleared: the doober waits its 0.8 s there. During the
    // final leg nothing is left to release, so a doober never arrives twice.
    if (phase_ == Phase::Loading || phase_ == Phase::FirstLeg) {
        paused_ = false;
        return;
    }
    if (phase_ != Phase::AtMidPoint) {
        return;
    }
    // A pause that came during the wait left the timer running; it is dropped because this resume
    // starts the final leg itself.
    if (waitTask_ != 0) {
        platform::MainLoop::instance().cancel(waitTask_);
        waitTask_ = 0;
    }
    finalLeg();
}

void DooberComponent::atMidPoint() {
    phase_ = Phase::AtMidPoint;
    events::TutorialEvent started(DOOBER_STARTED, std::nullopt, itemKey_);
    tutorialBus().dispatchEvent(started);
    // Listeners run inside the dispatch and may dispose the doober, or pause and resume it so that
    // the final leg is already under way; going on would then start a second wait. A pause made
    // there is seen by the check of paused_ below.
    if (isDisposed() || phase_ != Phase::AtMidPoint) {
        return;
    }
    // A held doober gets a yellow glow and no timer: from here only onResume() sends it on.
    if (paused_) {
        auto glow = std::make_shared<platform::gpu::GlowFilter>(0xFFFF00, 1, 8, 4, 0.5);
        glow->cache();
        display()->setFilter(std::move(glow));
        return;
    }
    std::weak_ptr<Stage3DUIComponent> weak = shared_from_this();
    // callAfter takes milliseconds, so 0.8 s becomes 800. The weak reference lets the doober go
    // before the timer fires.
    waitTask_ = platform::MainLoop::instance().callAfter(WAIT * 1000, [weak] {
        if (auto self = std::static_pointer_cast<DooberComponent>(weak.lock())) {
            self->waitTask_ = 0;
            if (self->phase_ == Phase::AtMidPoint) {
                self->finalLeg();
            }
        }
    });
}

void DooberComponent::finalLeg() {
    phase_ = Phase::FinalLeg;
    // The leg starts from the exact mid point, and tweens left from the first leg are removed, as
    // they would fight the new ones over the same coordinates.
    setX(mid_.x);
    setY(mid_.y);
    auto& juggler = ToolkitJuggler::instance();
    juggler.removeTweens(this);
    auto ty = move(*this, "y", destination_.y, FINAL_LEG);
    ty->setTransitionFunc(backIn);
    auto tx = move(*this, "x", destination_.x, FINAL_LEG);
    tx->setTransitionFunc(backIn);
    tx->setOnComplete([this] { end(); });
    juggler.add(std::move(ty));
    juggler.add(std::move(tx));
}

void DooberComponent::end() {
    if (phase_ == Phase::Ended) {
        return;
    }
    phase_ = Phase::Ended;
    // This reference keeps the doober alive after the set lets go of its own. The completion runs
    // last, when the doober is disposed and no longer counted in flight.
    auto self = std::static_pointer_cast<DooberComponent>(shared_from_this());
    auto onComplete = std::move(onComplete_);
    onComplete_ = nullptr;
    dispose();
    flying().erase(self);
    if (onComplete) {
        onComplete();
    }
}

void DooberComponent::dispose() {
    if (isDisposed()) {
        return;
    }
    // Set here too, for a disposal that did not come through end(): a picture arriving later is
    // ignored, and a later end() returns at once.
    phase_ = Phase::Ended;
    pauseListener_ = platform::ScopedListener();
    resumeListener_ = platform::ScopedListener();
    ToolkitJuggler::instance().removeTweens(this);
    if (waitTask_ != 0) {
        platform::MainLoop::instance().cancel(waitTask_);
        waitTask_ = 0;
    }
    if (auto* layer = parent()) {
        layer->removeComponent(*this);
    }
    if (picture_) {
        // The texture was made from the bitmap for this doober's image alone, so it goes with the
        // picture.
        if (const auto& texture = picture_->texture()) {
            texture->dispose();
        }
        picture_.reset();
    }
    Stage3DUIComponent::dispose();
}

} // namespace vess::ui::stage3Doverlays
