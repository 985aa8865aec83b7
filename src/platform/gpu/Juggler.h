#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/gpu/Animatable.h"

namespace platform::gpu {

class Tween;

// Advances its animatables by the frame's time. Objects added during an advance first move on the
// next one; objects removed during an advance are not advanced again, even later in the same one.
// A Juggler is itself animatable, so jugglers nest.
class Juggler : public Animatable {
public:
    Juggler();
    ~Juggler() override;

    void add(std::shared_ptr<Animatable> object);
    void remove(const Animatable* object);
    [[nodiscard]] bool contains(const Animatable* object) const;
    // Removes every object at once (a soft restart); tweens are not completed.
    void purge();
    // Removes the tweens animating `target`.
    void removeTweens(const void* target);
    [[nodiscard]] bool containsTweens(const void* target) const;
    [[nodiscard]] std::size_t size() const;

    // Calls `fn` after `delay` seconds of this juggler's time.
    std::shared_ptr<Animatable> delayCall(double delay, std::function<void()> fn);

    void advanceTime(double seconds) override;
    [[nodiscard]] double elapsedTime() const { return elapsed_; }

    // Tweens tell their juggler when they finish or take properties over from others.
    [[nodiscard]] std::vector<Tween*> tweensOf(const void* target) const;

private:
    std::vector<std::shared_ptr<Animatable>> objects_; // null slots are removed after an advance
    double elapsed_ = 0;
    int advancing_ = 0;
};

} // namespace platform::gpu
