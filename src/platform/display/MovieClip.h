#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {

// A sprite with a timeline: frames numbered from 1, each with its labels and the children placed on
// it by instance name. Clip libraries fill the timeline; code can also build one.
//
// Entering a frame (by playing or by a goto) takes off the timeline children that the frame does not
// list, builds the listed ones that are missing (never built, or taken off or moved away by code) from
// their factories, and applies the frame's properties to them. Children that code added are left
// alone. A goto to the frame the clip is already on also builds missing children again (so that a
// child taken off the clip comes back), but runs no frame script.
//
// Frame scripts run once each time the playhead enters their frame: at once when a goto moved it,
// in the stage frame's script phase when playing moved it. A clip plays from the frame it is made
// in; its first frame's script runs in the next script phase, and it first advances in the frame
// after that.
class MovieClip : public Sprite {
public:
    struct FrameChild {
        std::string name;
        // Makes the child when the frame needs it; a plain Sprite when empty.
        std::function<std::shared_ptr<DisplayObject>()> factory;
        std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
        std::optional<bool> visible;
    };
    struct Frame {
        std::vector<std::string> labels;
        std::vector<FrameChild> children; // bottom to top
    };
    struct FrameLabel {
        std::string name;
        int frame;
    };

    MovieClip();
    explicit MovieClip(std::vector<Frame> frames);
    ~MovieClip() override;

    // Replaces the timeline and goes to frame 1 (playing when there is more than one frame).
    void setFrames(std::vector<Frame> frames);

    [[nodiscard]] int currentFrame() const { return current_; }
    [[nodiscard]] int totalFrames() const { return static_cast<int>(frames_.size()); }
    // The label of the current frame or of the nearest labelled frame before it; "" when none.
    [[nodiscard]] std::string currentLabel() const;
    // The label of the current frame only; "" when none.
    [[nodiscard]] std::string currentFrameLabel() const;
    [[nodiscard]] std::vector<FrameLabel> currentLabels() const;
    [[nodiscard]] bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // Frame numbers outside 1..totalFrames are clamped; an unknown label is an ArgumentError (#2109).
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    // Stop on the next (previous) frame; nothing at the last (first).
    void nextFrame();
    void prevFrame();

    // Frame index from 0, as the runtime's addFrameScript; an empty function removes the script.
    void addFrameScript(int frameIndex, std::function<void()> script);

    // The stage's frame steps: advance every playing clip (on a stage or not), then run the scripts
    // of the frames they entered.
    static void advancePlaying();
    static void runPendingScripts();

private:
    [[nodiscard]] int frameOfLabel(const std::string& label) const;
    void enter(int frame, bool runScriptNow);
    void syncChildren(bool applyProperties);
    void runScript();

    std::vector<Frame> frames_;
    std::map<int, std::function<void()>> scripts_; // by frame number
    // The children the timeline made, by instance name. Weak: the clip's child list owns them, and a
    // child that code took away must not be kept alive here.
    std::map<std::string, std::weak_ptr<DisplayObject>> timelineChildren_;
    int current_ = 1;
    bool playing_ = false;
    bool scriptPending_ = false;
    bool fresh_ = true; // made since the last advance: does not advance yet
    int scriptDepth_ = 0;
};

} // namespace platform
