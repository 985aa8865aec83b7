/*
 * Keeps each clip's playhead, timeline children and frame scripts in step. Gotos and playing both
 * go through enter(), which moves current_, has syncChildren() match the child list to the frame,
 * and then runs the frame's script or marks it pending. Per stage frame, advancePlaying() moves
 * the playing clips and runPendingScripts() then runs what they left pending, both over a registry
 * that constructors and destructors maintain. setFrames() leaves at least one frame, so indexing
 * with current_ - 1 holds everywhere.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>
#include <set>

#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"

namespace platform {

namespace {

// Live clips by creation index, for the frame steps. Raw pointers: a clip removes itself when
// destroyed.
std::map<std::uint64_t, MovieClip*>& clips() {
    static auto* all = new std::map<std::uint64_t, MovieClip*>(); // never destroyed, as the object registry
    return *all;
}

// Takes strong references up front, in creation order, so scripts and listeners may create or drop
// clips while a frame step walks the list. A clip that no shared_ptr owns is left out.
std::vector<std::shared_ptr<MovieClip>> liveClips() {
    std::vector<std::shared_ptr<MovieClip>> out;
    for (const auto& [index, c] : clips()) {
        if (auto s = c->weak_from_this().lock()) {
            out.push_back(std::static_pointer_cast<MovieClip>(s));
        }
    }
    return out;
}

constexpr int kMaxScriptDepth = 32; // frame scripts sending each other to frames, without end

std::uint64_t nextInstanceNumber() {
    static std::uint64_t n = 0;
    return ++n;
}

} // namespace

MovieClip::MovieClip() : MovieClip(std::vector<Frame>{}) {}

MovieClip::MovieClip(std::vector<Frame> frames) {
    clips().emplace(creationIndex(), this);
    setFrames(std::move(frames));
}

MovieClip::~MovieClip() {
    clips().erase(creationIndex());
}

void MovieClip::setFrames(std::vector<Frame> frames) {
    if (frames.empty()) {
        frames.emplace_back(); // a clip always has one frame
    }
    for (auto& f : frames) {
        for (auto& c : f.children) {
            // The name is the key that carries a child from frame to frame. An unnamed child
            // listed on frames 1 and 2 gets two names, say instance1 and instance2, so moving
            // between them swaps one object for another.
            if (c.name.empty()) {
                c.name = "instance" + std::to_string(nextInstanceNumber());
            }
        }
    }
    for (auto& [name, weak] : timelineChildren_) {
        if (auto c = weak.lock(); c && c->parent() == this) {
            removeChild(c.get());
        }
    }
    timelineChildren_.clear();
    frames_ = std::move(frames);
    current_ = 1;
    playing_ = frames_.size() > 1;
    syncChildren(true);
    // Scripts added earlier stay registered by frame number, so a script for frame 1 runs again
    // for the new timeline.
    scriptPending_ = true;
    fresh_ = true;
}

std::string MovieClip::currentLabel() const {
    // With labels on frames 1 and 5 and the playhead on 7, this stops at 5; of several labels on
    // one frame the last wins.
    for (int f = current_; f >= 1; --f) {
        const auto& labels = frames_[static_cast<std::size_t>(f - 1)].labels;
        if (!labels.empty()) {
            return labels.back();
        }
    }
    return "";
}

std::string MovieClip::currentFrameLabel() const {
    const auto& labels = frames_[static_cast<std::size_t>(current_ - 1)].labels;
    return labels.empty() ? "" : labels.back();
}

std::vector<MovieClip::FrameLabel> MovieClip::currentLabels() const {
    std::vector<FrameLabel> out;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        for (const auto& l : frames_[i].labels) {
            out.push_back({l, static_cast<int>(i + 1)});
        }
    }
    return out;
}

int MovieClip::frameOfLabel(const std::string& label) const {
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const auto& labels = frames_[i].labels;
        // A label used on several frames resolves to the lowest one.
        if (std::find(labels.begin(), labels.end(), label) != labels.end()) {
            return static_cast<int>(i + 1);
        }
    }
    throw ArgumentError("Error #2109: Frame label " + label + " not found in scene Scene 1.", 2109);
}

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    // With ten frames, 0 becomes 1 and 99 becomes 10. The upper bound is at least 1, as std::clamp
    // requires.
    enter(std::clamp(frame, 1, totalFrames()), true);
}
void MovieClip::gotoAndStop(const std::string& label) {
    playing_ = false;
    enter(frameOfLabel(label), true);
}
void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    enter(std::clamp(frame, 1, totalFrames()), true);
}
void MovieClip::gotoAndPlay(const std::string& label) {
    playing_ = true;
    enter(frameOfLabel(label), true);
}

void MovieClip::nextFrame() {
    playing_ = false;
    if (current_ < totalFrames()) {
        enter(current_ + 1, true);
    }
}

void MovieClip::prevFrame() {
    playing_ = false;
    if (current_ > 1) {
        enter(current_ - 1, true);
    }
}

void MovieClip::addFrameScript(int frameIndex, std::function<void()> script) {
    if (frameIndex < 0 || frameIndex >= totalFrames()) {
        return; // as the runtime: a script for a frame the clip does not have is ignored
    }
    if (script) {
        // Keys match current_, so index 0 is stored under 1.
        scripts_[frameIndex + 1] = std::move(script);
    } else {
        scripts_.erase(frameIndex + 1);
    }
}

void MovieClip::enter(int frame, bool runScriptNow) {
    bool moved = frame != current_;
    current_ = frame;
    // Runs even without a move, to rebuild missing children; passing false then keeps the
    // properties that code has set on the surviving ones.
    syncChildren(moved);
    if (!moved) {
        return;
    }
    if (runScriptNow) {
        // Cleared before the call: a script left pending by playing must not run a second time in
        // the script phase for this new frame.
        scriptPending_ = false;
        runScript();
    } else {
        scriptPending_ = true;
    }
}

void MovieClip::runScript() {
    auto it = scripts_.find(current_);
    // Two frames whose scripts send the clip to each other nest 32 calls deep; the next goto still
    // moves the playhead but runs no script.
    if (it == scripts_.end() || scriptDepth_ >= kMaxScriptDepth) {
        return;
    }
    auto script = it->second; // the script may replace itself
    ++scriptDepth_;
    try {
        script();
    } catch (...) {
        // Without this a throwing script would use up one level of depth for good.
        --scriptDepth_;
        throw;
    }
    --scriptDepth_;
}

// Works in two passes: drop timeline children the frame does not list, then walk its list bottom
// to top, reusing children by name and building the rest.
void MovieClip::syncChildren(bool applyProperties) {
    const Frame& frame = frames_[static_cast<std::size_t>(current_ - 1)];
    std::set<std::string> wanted;
    for (const auto& c : frame.children) {
        wanted.insert(c.name);
    }
    for (auto it = timelineChildren_.begin(); it != timelineChildren_.end();) {
        if (wanted.count(it->first) != 0) {
            ++it;
            continue;
        }
        // A child that code moved to another parent stays there and is only forgotten here.
        if (auto c = it->second.lock(); c && c->parent() == this) {
            removeChild(c.get());
        }
        it = timelineChildren_.erase(it);
    }
    // Index just above the last listed child. With A, code's own X, then B in the list, a new C
    // listed after B goes in at 3; children already present are not reordered.
    int insertAt = 0;
    // Copy: a listener of "added" may replace the timeline.
    const std::vector<FrameChild> placed = frame.children;
    for (const auto& fc : placed) {
        std::shared_ptr<DisplayObject> child = timelineChildren_[fc.name].lock();
        bool made = false;
        if (!child || child->parent() != this) {
            child = fc.factory ? fc.factory() : std::make_shared<Sprite>();
            // The entry made by the lookup stays empty, so the next sync asks the factory again.
            if (!child) {
                continue;
            }
            child->setName(fc.name);
            timelineChildren_[fc.name] = child;
            made = true;
        }
        // Set before the child is added, so listeners of "added" see it in place. An unset
        // property keeps its value: x = 10 from one frame survives a move to a frame without x.
        if (made || applyProperties) {
            if (fc.x)
                child->setX(*fc.x);
            if (fc.y)
                child->setY(*fc.y);
            if (fc.scaleX)
                child->setScaleX(*fc.scaleX);
            if (fc.scaleY)
                child->setScaleY(*fc.scaleY);
            if (fc.rotation)
                child->setRotation(*fc.rotation);
            if (fc.alpha)
                child->setAlpha(*fc.alpha);
            if (fc.visible)
                child->setVisible(*fc.visible);
        }
        if (made) {
            addChildAt(child, std::min(insertAt, numChildren()));
        }
        if (child->parent() == this) {
            insertAt = getChildIndex(child.get()) + 1;
        }
    }
}

void MovieClip::advancePlaying() {
    for (const auto& clip : liveClips()) {
        if (clip->fresh_) {
            clip->fresh_ = false;
            continue;
        }
        if (!clip->playing_ || clip->totalFrames() < 2) {
            continue;
        }
        // The last frame wraps to 1: on 10 of 10 the next is 1, on 4 it is 5.
        int next = clip->current_ >= clip->totalFrames() ? 1 : clip->current_ + 1;
        MainLoop::instance().guard("MovieClip frame", [&] { clip->enter(next, false); });
    }
}

void MovieClip::runPendingScripts() {
    for (const auto& clip : liveClips()) {
        if (!clip->scriptPending_) {
            continue;
        }
        // Cleared first, so a script that calls setFrames() leaves its new request standing for
        // the next script phase.
        clip->scriptPending_ = false;
        MainLoop::instance().guard("frame script", [&] { clip->runScript(); });
    }
}

} // namespace platform
