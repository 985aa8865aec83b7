/*
 * Steps a list of shared animatables through time and lets them add or remove entries while the
 * step runs. Removal empties a slot at once, but the list is compacted only when no advance is
 * running, which keeps the loop's indexes valid. Tweens also hold a pointer back to their juggler,
 * set on adding and cleared on removal.
 */
#include "platform/gpu/Juggler.h"

#include <algorithm>

#include "platform/gpu/Tween.h"

namespace platform::gpu {

namespace {

// Counts its delay down and calls its function once: a delay of 0.5 advanced by 0.3 twice fires on
// the second step.
class DelayedCall : public Animatable {
public:
    DelayedCall(double delay, std::function<void()> fn) : left_(delay), fn_(std::move(fn)) {}
    void advanceTime(double seconds) override {
        if (done_) {
            return;
        }
        left_ -= seconds;
        if (left_ <= 0) {
            // Marked done and emptied before the call, so a nested advance from inside the
            // function cannot fire it again.
            done_ = true;
            auto fn = std::move(fn_);
            if (fn) {
                fn();
            }
        }
    }
    [[nodiscard]] bool done() const { return done_; }

private:
    double left_;
    std::function<void()> fn_;
    bool done_ = false;
};

} // namespace

Juggler::Juggler() = default;
Juggler::~Juggler() = default;

void Juggler::add(std::shared_ptr<Animatable> object) {
    // Adding an object twice would advance it twice per frame, so duplicates are ignored, as is
    // null.
    if (!object || contains(object.get())) {
        return;
    }
    if (auto* tween = dynamic_cast<Tween*>(object.get())) {
        tween->setJuggler(this);
    }
    objects_.push_back(std::move(object));
}

void Juggler::remove(const Animatable* object) {
    for (auto& o : objects_) {
        if (o.get() == object) {
            if (auto* tween = dynamic_cast<Tween*>(o.get())) {
                tween->setJuggler(nullptr);
            }
            o.reset(); // the slot is compacted after the advance, so iteration stays valid
        }
    }
    if (advancing_ == 0) {
        std::erase(objects_, nullptr);
    }
}

bool Juggler::contains(const Animatable* object) const {
    return std::any_of(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
}

void Juggler::purge() {
    for (auto& o : objects_) {
        if (auto* tween = dynamic_cast<Tween*>(o.get())) {
            tween->setJuggler(nullptr);
        }
        o.reset();
    }
    if (advancing_ == 0) {
        objects_.clear();
    }
}

void Juggler::removeTweens(const void* target) {
    // tweensOf returns a separate list, so remove() can change objects_ during this loop.
    for (auto* t : tweensOf(target)) {
        remove(t);
    }
}

bool Juggler::containsTweens(const void* target) const {
    return !tweensOf(target).empty();
}

std::vector<Tween*> Juggler::tweensOf(const void* target) const {
    std::vector<Tween*> out;
    for (const auto& o : objects_) {
        if (auto* t = dynamic_cast<Tween*>(o.get()); t != nullptr && t->target() == target) {
            out.push_back(t);
        }
    }
    return out;
}

std::size_t Juggler::size() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o != nullptr; }));
}

std::shared_ptr<Animatable> Juggler::delayCall(double delay, std::function<void()> fn) {
    // Built in two steps because the function must refer to its own call object. The reference is
    // weak; a shared one would make the object own itself.
    auto call = std::make_shared<DelayedCall>(delay, nullptr);
    std::weak_ptr<DelayedCall> weak = call;
    *call = DelayedCall(delay, [this, weak, fn = std::move(fn)] {
        if (auto self = weak.lock()) {
            // Removed before `fn` runs, so `fn` no longer finds this call in the juggler.
            remove(self.get());
        }
        fn();
    });
    add(call);
    return call;
}

void Juggler::advanceTime(double seconds) {
    elapsed_ += seconds;
    // A counter, not a flag: a nested advance must not compact the list under the outer loop.
    ++advancing_;
    // Objects added meanwhile sit beyond `count` and wait for the next advance.
    std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count && i < objects_.size(); ++i) {
        auto object = objects_[i]; // kept alive while it runs, even if it removes itself
        if (object) {
            object->advanceTime(seconds);
        }
    }
    --advancing_;
    if (advancing_ == 0) {
        std::erase(objects_, nullptr);
    }
}

} // namespace platform::gpu
