#pragma once

#include <functional>
#include <string>

namespace platform::gpu {
class Stage;
}

namespace vess::tutorial::ui {

// The two input switches the tutorial's overlays and view moves hold: the GPU layer's stage-wide
// touches and the runtime's multi-touch gestures. Each is counted: a holder takes it once and
// releases it once, and the switch is on only while no one holds it. Chained highlights (the next
// overlay built inside the previous one's tap) and a view move under an overlay therefore never
// switch input on under a holder that still needs it off.
//
// The stage's own uncounted switch (`GpuHelpers::disableStage`) is separate and untouched.
class TutorialInputSwitch {
public:
    enum class Kind { gpuTouch, gestures };

    // A holder's share of one switch: holds it from `hold` to `release` (or its destruction), and
    // releases at most once however often it is told.
    class Hold {
    public:
        explicit Hold(Kind kind) : kind_(kind) {}
        ~Hold() { release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        void hold();
        void release();
        [[nodiscard]] bool held() const { return held_; }

    private:
        Kind kind_;
        bool held_ = false;
        // The process start the hold was taken in: a reset between clears every count, so a hold
        // from before it has nothing left to release.
        unsigned long long generation_ = 0;
    };

    [[nodiscard]] static int holders(Kind kind);
    [[nodiscard]] static bool isOn(Kind kind) { return holders(kind) == 0; }

    // Where the GPU switch applies: the game root hands in how to reach its stage, which it makes
    // later than it wires this and takes back before it goes (none: counted only).
    static void setGpuStageSource(std::function<platform::gpu::Stage*()> source);
    [[nodiscard]] static platform::gpu::Stage* gpuStage();

    // Every count back to zero and input on: a soft restart leaves no holder.
    static void reset();

private:
    static void apply(Kind kind);
};

} // namespace vess::tutorial::ui
