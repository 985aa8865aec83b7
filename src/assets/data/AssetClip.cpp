/*
 * Steps a clip through its node's frames with two counters: currentFrame_ is what is shown,
 * nextFrame_ what the next step will show. The play and goto methods set nextFrame_ and the flags
 * and register the clip with its stage's juggler; advanceTime then gathers time, hands one frame
 * at a time to showFrame and decides at a segment's end how to go on. Frames count from 0 inside
 * and from 1 in gotoFrameNumber and currentFrame(). playing_ survives leaving the stage, so that
 * coming back resumes the clip.
 */
#include "assets/data/AssetClip.h"

#include <cmath>

#include "assets/data/AssetScale9Object.h"
#include "platform/gpu/Stage.h"
#include "r51/assetdata/data/FrameModification.h"

namespace assets::data {

using namespace r51::assetdata::data;

namespace {

platform::Matrix toMatrix(const MatrixData& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

std::int32_t framesOf(const AnimatedAssetData& node) {
    const auto n = node.numFrames();
    return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<std::int32_t>(n);
}

} // namespace

// The base copies the pointer before clipData_ takes it over, as bases are initialised first. With
// its own hold on the node, the clip can still step after purgeAssetData has cleared assetData_.
AssetClip::AssetClip(std::shared_ptr<AnimatedAssetData> assetData,
                     std::shared_ptr<interfaces::ITextureProvider> textureProvider)
    : AssetObject(assetData, std::move(textureProvider), NoBuild{}), clipData_(std::move(assetData)) {
    fps_ = clipData_->_fps;
    frameDelay_ = 1 / fps_;
    numFrames_ = framesOf(*clipData_);
    addedToStage_ = addEventListener(platform::gpu::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (playing_) {
            registerWithJuggler();
        }
    });
    removedFromStage_ = addEventListener(platform::gpu::Event::REMOVED_FROM_STAGE, [this](platform::Event&) {
        if (playing_) {
            unregisterFromJuggler();
        }
    });
    createStructure();
}

AssetClip::~AssetClip() = default;

void AssetClip::createStructure() {
    checkNotDisposed();
    // Only draws frame 0: nextFrame_ stays 0, so the first step after play shows that frame once
    // more.
    showFrame(0);
    sinceLastStep_ = 0;
    labelStarts_.clear();
    for (const auto& [label, frame] : clipData_->_frameIndexes) {
        labelStarts_.insert(frame);
    }
    stop();
}

bool AssetClip::holds() const {
    return !(std::isfinite(fps_) && fps_ > 0);
}

// An unknown label answers 0, so a wrong name plays from the clip's first frame and raises
// nothing.
std::int32_t AssetClip::labelStart(const std::string& label) const {
    if (!clipData_) {
        return 0;
    }
    auto it = clipData_->_frameIndexes.find(label);
    return it == clipData_->_frameIndexes.end() ? 0 : it->second;
}

// Asks the juggler itself, because registeredOn_ stays set when a juggler drops the clip on its
// own.
bool AssetClip::isRegistered() const {
    auto stage = registeredOn_.lock();
    return stage && static_cast<platform::gpu::Stage*>(stage.get())->juggler().contains(this);
}

void AssetClip::registerWithJuggler() {
    auto* stage = this->stage();
    if (stage == nullptr || disposed_) {
        return;
    }
    if (auto old = registeredOn_.lock(); old && old.get() != stage) {
        unregisterFromJuggler();
    }
    registeredOn_ = stage->weak_from_this();
    // The aliased pointer shares ownership with the clip's own shared pointer but points to its
    // Animatable part, so a shared pointer must already own the clip.
    stage->juggler().add(std::shared_ptr<platform::gpu::Animatable>(shared_from_this(), this));
}

void AssetClip::unregisterFromJuggler() {
    if (auto stage = registeredOn_.lock()) {
        static_cast<platform::gpu::Stage*>(stage.get())->juggler().remove(this);
    }
    registeredOn_.reset();
}

void AssetClip::play(bool loop, bool restart) {
    playing_ = true;
    loop_ = loop;
    if (restart) {
        nextFrame_ = 0;
    }
    registerWithJuggler();
}

void AssetClip::stop() {
    playing_ = false;
    unregisterFromJuggler();
}

void AssetClip::gotoFrameByLabel(const std::string& frameLabel, bool loop) {
    currentLabel_ = frameLabel;
    nextFrame_ = labelStart(frameLabel);
    play(loop, false);
    showFrame(nextFrame_);
}

// Frame 5 becomes index 4. The subtraction is done in 64 bits because INT32_MIN - 1 would
// overflow. Asking for the frame already shown changes nothing, not even nextFrame_.
void AssetClip::gotoFrameNumber(std::int32_t frameNumber) {
    const std::int64_t frame = std::int64_t(frameNumber) - 1;
    if (frame == currentFrame_ || frame < INT32_MIN) {
        return;
    }
    nextFrame_ = static_cast<std::int32_t>(frame);
    showFrame(nextFrame_);
}

void AssetClip::gotoFrameAndPlay(std::int32_t frameNumber, bool loop, bool restart) {
    gotoFrameNumber(frameNumber);
    play(loop, restart);
}

void AssetClip::gotoFrameAndPlay(const std::string& frameLabel, bool loop, bool restart) {
    gotoFrameByLabel(frameLabel, loop);
    play(loop, restart);
}

void AssetClip::addFrameChild(const AssetDataPtr& assetData) {
    addChildWIthAssetData(assetData, assetData ? assetData->_index : -1);
}

// With the flag on, a clip not yet sent to a label enters "idle" now; one playing another segment
// finishes it first, and advanceTime then moves it to "idle".
void AssetClip::setLoopIdle(bool value) {
    loopIdle_ = value;
    if (!currentLabel_) {
        gotoFrameByLabel("idle");
    }
}

void AssetClip::setFps(double value) {
    fps_ = value;
    frameDelay_ = 1 / value;
}

void AssetClip::resetFps() {
    if (clipData_) {
        setFps(clipData_->_fps);
    }
}

// Can shorten the clip but not extend it: with 30 frames in the data, 50 gives 30 and -1 gives 0.
void AssetClip::setNumFrames(std::int32_t value) {
    const std::int32_t all = clipData_ ? framesOf(*clipData_) : 0;
    numFrames_ = value < 0 ? 0 : (value > all ? all : value);
}

void AssetClip::resetNumFrames() {
    numFrames_ = clipData_ ? framesOf(*clipData_) : 0;
}

void AssetClip::showFrame(std::int32_t frame) {
    currentFrame_ = frame;
    if (!clipData_) {
        return;
    }
    // Frame 0 and each label's first frame start from an empty display, so they must add
    // everything they show. Other frames hold only differences, and their picture depends on what
    // was shown before. Children taken out stay in namedChildren_ and are reused when a later
    // frame adds them.
    if (frame == 0 || labelStarts_.count(frame) != 0) {
        removeAllChildren();
    }
    if (frame < 0) {
        return;
    }
    const auto f = static_cast<std::size_t>(frame);
    // Copies: a change may build children, and nothing a frame does may alter the lists under the walk.
    if (f < clipData_->_frameChildrenChanges.size()) {
        const auto changes = clipData_->_frameChildrenChanges[f];
        for (const auto& change : changes) {
            if (!change || disposed_) {
                continue;
            }
            if (auto* add = dynamic_cast<AddChildFrameModification*>(change.get())) {
                if (add->_assetData) {
                    addFrameChild(add->_assetData);
                }
            } else if (dynamic_cast<RemoveChildFrameModification*>(change.get()) != nullptr) {
                removeChildByName(change->_name);
            } else if (auto* alpha = dynamic_cast<NewAlphaFrameModification*>(change.get())) {
                if (auto child = getChildByName(change->_name)) {
                    child->setAlpha(alpha->_alpha);
                }
            } else if (auto* m = dynamic_cast<NewTransformationFrameModification*>(change.get())) {
                auto child = getChildByName(change->_name);
                if (!child || !m->_matrix) {
                    continue;
                }
                // A nine-slice image is resized by its wrapper, never scaled by the matrix.
                auto* nine = dynamic_cast<AssetScale9Object*>(getChildAssetObjectByName(change->_name).get());
                if (nine != nullptr && nine->getDisplayObject() == child) {
                    nine->applyMatrix(*m->_matrix);
                } else {
                    child->setTransformationMatrix(toMatrix(*m->_matrix));
                }
            }
        }
    }
    if (f < clipData_->_frameSelfChanges.size()) {
        const auto changes = clipData_->_frameSelfChanges[f];
        for (const auto& change : changes) {
            if (auto* m = dynamic_cast<NewTransformationFrameModification*>(change.get()); m && m->_matrix) {
                setTransformationMatrix(toMatrix(*m->_matrix));
            } else if (auto* alpha = dynamic_cast<NewAlphaFrameModification*>(change.get())) {
                setAlpha(alpha->_alpha);
            }
        }
    }
}

void AssetClip::advanceTime(double time) {
    if (disposed_ || holds()) {
        return;
    }
    // At most one frame is shown per call, and surplus time is kept. At 10 fps a call with 0.25 s
    // shows one frame and leaves 0.15, so the next call steps again at once.
    sinceLastStep_ += time;
    if (sinceLastStep_ < frameDelay_) {
        return;
    }
    auto self = shared_from_this(); // a "complete" listener may dispose the clip
    currentFrame_ = nextFrame_;
    ++nextFrame_;
    sinceLastStep_ -= frameDelay_;
    showFrame(currentFrame_);
    // A label's segment ends where another label starts. With "idle" at 0 and "win" at 10, showing
    // frame 9 makes nextFrame_ 10 and ends "idle". Without a current label only numFrames_ ends
    // the run.
    const bool ended = (currentLabel_ && labelStarts_.count(nextFrame_) != 0) || nextFrame_ >= numFrames_;
    if (!ended || disposed_) {
        return;
    }
    if (loopIdle_) {
        // The idle segment starts at its label, not at the clip's first frame.
        currentLabel_ = "idle";
        play(true, false);
        nextFrame_ = labelStart("idle");
    } else if (loop_) {
        nextFrame_ = currentLabel_ ? labelStart(*currentLabel_) : 0;
    } else {
        // Held: the play flag goes too, so that putting the clip back on a stage does not run it on
        // into the next segment.
        playing_ = false;
        unregisterFromJuggler();
    }
    // Sent last, with the next frame and the flags already settled, so a listener that calls play
    // or a goto method has the final word.
    dispatchEventWith(platform::gpu::Event::COMPLETE);
}

void AssetClip::dispose() {
    if (disposed_) {
        return;
    }
    // Stopped first, so that the juggler lets go while registeredOn_ is still known, and leaving
    // the stage during the base's teardown finds playing_ false.
    stop();
    AssetObject::dispose();
    clipData_.reset();
    labelStarts_.clear();
}

} // namespace assets::data
