/*
 * Shows a face picture inside a holder symbol and flies it along a curve to an end point, where it
 * stays for a moment and then removes itself. Rendering the holder starts the picture's load, and
 * one loaded event follows whether the picture arrives, fails or was never asked for. The flight
 * and the stay after it run on the toolkit juggler, and disposal cancels both.
 */
#include "vess/ui/stage3Doverlays/worldobjects/FacepileComponent.h"

#include "assets/data/AssetObject.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/stage3Doverlays/worldobjects/OverlayPictures.h"

namespace vess::ui::stage3Doverlays::worldobjects {

FacepileComponent::FacepileComponent(ConstructionKey key, std::string pictureUrl)
    : WorldObjectRenderer(key), pictureUrl_(std::move(pictureUrl)) {
    setTouchable(false);
}

std::shared_ptr<FacepileComponent> FacepileComponent::make(std::string pictureUrl) {
    auto face = create<FacepileComponent>(std::move(pictureUrl));
    const auto& holder = datatypes::VessAssetDescriptorEnum::FACEPILE_HOLDER;
    face->initialize(holder.symbol, holder.path);
    return face;
}

void FacepileComponent::renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) {
    WorldObjectRenderer::renderObject(rootRecord);
    // The base rendering may leave the face disposed or without a root object, and then there is
    // nothing to place or load.
    if (isDisposed() || !rootObj()) {
        return;
    }
    rootObj()->setX(0);
    rootObj()->setY(0);
    auto holder = std::dynamic_pointer_cast<platform::gpu::DisplayObjectContainer>(
        getChildForName("holder", true, rootObj().get()));
    // With no address or no holder there is nothing to wait for, so the event goes out at once and
    // a listener is not left waiting.
    if (pictureUrl_.empty() || !holder) {
        announceLoaded();
        return;
    }
    // The face and its holder can both go while the picture loads, so the callbacks hold them
    // weakly and a late picture is dropped.
    std::weak_ptr<platform::gpu::DisplayObject> weak = shared_from_this();
    std::weak_ptr<platform::gpu::DisplayObjectContainer> weakHolder = holder;
    OverlayPictures::load(
        pictureUrl_,
        [weak, weakHolder](const std::shared_ptr<platform::gpu::Image>& image) {
            auto self = std::static_pointer_cast<FacepileComponent>(weak.lock());
            auto into = weakHolder.lock();
            if (!self || self->isDisposed() || !into) {
                return;
            }
            // The holder is measured before the picture goes in, because a container's size
            // includes its children. The picture is then stretched to that size, whatever its own
            // proportions.
            const double w = into->width();
            const double h = into->height();
            image->setWidth(w);
            image->setHeight(h);
            self->image_ = image;
            into->addChild(image);
            self->announceLoaded();
        },
        [weak] {
            if (auto self = std::static_pointer_cast<FacepileComponent>(weak.lock());
                self && !self->isDisposed()) {
                self->announceLoaded();
            }
        });
}

void FacepileComponent::announceLoaded() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    dispatchEvent(platform::Event(FACEPILE_IMAGE_LOADED));
}

void FacepileComponent::animateFacepile(const platform::Point&, const platform::Point& side,
                                        const platform::Point& end) {
    auto& juggler = ToolkitJuggler::instance();
    // A flight still running is dropped, and the new one starts from wherever the face is now.
    juggler.removeTweens(this);
    const double c = r51core::managers::DeviceConfigManager::instance().getContentScaleFactor();
    // The curve passes through the side point halfway: its control point lies beyond it.
    const platform::Point through{side.x * c, side.y * c};
    // A quadratic curve at t = 0.5 is a quarter start, half control and a quarter end, which
    // solved for the control point gives this line. With start 0, end 100 and a side point at 80,
    // the control is 160 - 50 = 110, and halfway the curve is at 55 + 25 = 80.
    const double controlX = 2 * through.x - (x() + end.x) / 2;
    const double controlY = 2 * through.y - (y() + end.y) / 2;
    auto* self = this;
    std::weak_ptr<platform::gpu::DisplayObject> weak = shared_from_this();
    // One eased ratio drives both coordinates along the curve.
    const double startX = x(), startY = y();
    // The tween is bound to this face as its target, so dispose() can remove it; that is what lets
    // the setter below use a bare pointer.
    auto flight = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(this), FLIGHT_TIME,
                                                         platform::gpu::Transitions::EASE_IN);
    flight->animate(
        "t", [] { return 0.0; },
        [self, startX, startY, controlX, controlY, end](double t) {
            const double u = 1 - t;
            self->setX(u * u * startX + 2 * u * t * controlX + t * t * end.x);
            self->setY(u * u * startY + 2 * u * t * controlY + t * t * end.y);
        },
        1);
    flight->setOnComplete([weak] {
        auto face = std::static_pointer_cast<FacepileComponent>(weak.lock());
        if (!face || face->isDisposed()) {
            return;
        }
        // The handle is kept so that a disposal during the stay can cancel the call.
        face->retain_ = ToolkitJuggler::instance().delayCall(RETAIN_TIME, [weak] {
            auto gone = std::static_pointer_cast<FacepileComponent>(weak.lock());
            if (!gone || gone->isDisposed()) {
                return;
            }
            // Cleared first, so that dispose() does not try to cancel the call that is now
            // running. The local reference keeps the face alive once its parent lets go of it.
            gone->retain_.reset();
            if (auto* pile = gone->parent()) {
                pile->removeChild(gone.get());
            }
            gone->dispose();
        });
    });
    juggler.add(std::move(flight));
}

void FacepileComponent::dispose() {
    if (isDisposed()) {
        return;
    }
    auto& juggler = ToolkitJuggler::instance();
    juggler.removeTweens(this);
    if (retain_) {
        juggler.remove(retain_.get());
        retain_.reset();
    }
    // The picture leaves its holder before it is disposed, so the base disposal below does not
    // meet it among the children.
    if (image_) {
        if (auto* parent = image_->parent()) {
            parent->removeChild(image_.get());
        }
        image_->dispose();
        image_.reset();
    }
    WorldObjectRenderer::dispose();
}

} // namespace vess::ui::stage3Doverlays::worldobjects
