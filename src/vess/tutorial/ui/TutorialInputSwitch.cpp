/*
 * Keeps one process-wide count of holders per input switch and pushes the resulting state to the
 * platform. A Hold changes its count and then calls apply(), which derives on or off from the
 * count. A generation number lets reset() void the holds taken before it.
 */
#include "vess/tutorial/ui/TutorialInputSwitch.h"

#include <utility>

#include "platform/core/ProcessReset.h"
#include "platform/display/Multitouch.h"
#include "platform/gpu/Stage.h"

namespace vess::tutorial::ui {

namespace {

struct State {
    int gpuTouch = 0;
    int gestures = 0;
    unsigned long long generation = 1;
    std::function<platform::gpu::Stage*()> stage;
};

State& state() {
    static State s;
    // Registered along with the first use of the state, and only once, as a function-local static.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::tutorial::ui::TutorialInputSwitch", [] { TutorialInputSwitch::reset(); });
    return s;
}

int& count(TutorialInputSwitch::Kind kind) {
    return kind == TutorialInputSwitch::Kind::gpuTouch ? state().gpuTouch : state().gestures;
}

} // namespace

void TutorialInputSwitch::Hold::hold() {
    if (held_) {
        return;
    }
    held_ = true;
    generation_ = state().generation;
    ++count(kind_);
    apply(kind_);
}

void TutorialInputSwitch::Hold::release() {
    if (!held_) {
        return;
    }
    // Cleared before the generation test, so a stale hold can also be taken again.
    held_ = false;
    // A hold taken in generation 1 must not touch later counts: after a reset to 2 and one new
    // holder, its release sees 1 against 2 and leaves the count at 1.
    if (generation_ != state().generation) {
        return;
    }
    auto& n = count(kind_);
    if (n > 0) {
        --n;
    }
    apply(kind_);
}

int TutorialInputSwitch::holders(Kind kind) {
    return count(kind);
}

void TutorialInputSwitch::setGpuStageSource(std::function<platform::gpu::Stage*()> source) {
    state().stage = std::move(source);
}

platform::gpu::Stage* TutorialInputSwitch::gpuStage() {
    const auto& source = state().stage;
    return source ? source() : nullptr;
}

void TutorialInputSwitch::reset() {
    auto& s = state();
    // Read before the counts are cleared; a reset with no holder makes no platform call.
    const bool wasHeld = s.gpuTouch > 0 || s.gestures > 0;
    s.gpuTouch = 0;
    s.gestures = 0;
    ++s.generation;
    if (wasHeld) {
        apply(Kind::gpuTouch);
        apply(Kind::gestures);
    }
}

void TutorialInputSwitch::apply(Kind kind) {
    const bool on = isOn(kind);
    if (kind == Kind::gpuTouch) {
        if (auto* stage = gpuStage()) {
            stage->setTouchEnabled(on);
        }
    } else {
        platform::Multitouch::setInputMode(on ? platform::Multitouch::GESTURE : platform::Multitouch::NONE);
    }
}

} // namespace vess::tutorial::ui
