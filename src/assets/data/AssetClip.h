#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "assets/data/AssetObject.h"
#include "platform/core/EventDispatcher.h"
#include "platform/gpu/Animatable.h"
#include "r51/assetdata/data/AnimatedAssetData.h"

namespace assets::data {

// Plays an animated node: one frame at a time at the node's rate, each frame built from its lists
// of changes to the children and to the clip itself; the whole clip or one label's segment, once
// or in a loop, optionally falling back to the "idle" segment after each; "complete" at every
// segment end. The stage's juggler drives it while it plays and is on a stage; a juggler purged
// by a soft restart simply no longer holds it, and the next play registers it again.
class AssetClip : public AssetObject, public platform::gpu::Animatable {
public:
    AssetClip(std::shared_ptr<r51::assetdata::data::AnimatedAssetData> assetData,
              std::shared_ptr<interfaces::ITextureProvider> textureProvider);
    ~AssetClip() override;

    void play(bool loop = false, bool restart = true);
    void stop();
    void gotoFrameByLabel(const std::string& frameLabel, bool loop = false);
    // Counted from 1.
    void gotoFrameNumber(std::int32_t frameNumber);
    void gotoFrameAndPlay(std::int32_t frameNumber, bool loop = false, bool restart = false);
    void gotoFrameAndPlay(const std::string& frameLabel, bool loop = false, bool restart = false);
    void addFrameChild(const r51::assetdata::data::AssetDataPtr& assetData);

    void setLoopIdle(bool value);
    [[nodiscard]] bool loopIdle() const { return loopIdle_; }
    [[nodiscard]] double fps() const { return fps_; }
    void setFps(double value);
    void resetFps();
    [[nodiscard]] std::int32_t numFrames() const { return numFrames_; }
    void setNumFrames(std::int32_t value);
    void resetNumFrames();

    [[nodiscard]] std::int32_t currentFrame() const { return currentFrame_ + 1; }
    [[nodiscard]] const std::optional<std::string>& currentLabel() const { return currentLabel_; }
    [[nodiscard]] bool isPlaying() const { return playing_; }
    [[nodiscard]] bool loops() const { return loop_; }
    // Whether the stage's juggler holds the clip now.
    [[nodiscard]] bool isRegistered() const;
    [[nodiscard]] const std::shared_ptr<r51::assetdata::data::AnimatedAssetData>& clipData() const {
        return clipData_;
    }

    void advanceTime(double time) override;
    void dispose() override;

protected:
    void createStructure() override;
    void applyMask() override {}

private:
    void showFrame(std::int32_t frame);
    [[nodiscard]] std::int32_t labelStart(const std::string& label) const;
    // A rate that is missing, 0, negative or not finite holds the clip on its frame.
    [[nodiscard]] bool holds() const;
    void registerWithJuggler();
    void unregisterFromJuggler();

    std::int32_t currentFrame_ = -1;
    std::int32_t nextFrame_ = 0;
    std::shared_ptr<r51::assetdata::data::AnimatedAssetData> clipData_;
    double sinceLastStep_ = 0;
    double frameDelay_ = 0;
    std::optional<std::string> currentLabel_;
    std::set<std::int32_t> labelStarts_;
    double fps_ = 0;
    std::int32_t numFrames_ = 0;
    bool playing_ = false;
    bool loop_ = true;
    bool loopIdle_ = false;
    // The stage whose juggler holds the clip; weak, the stage owns the clip's ancestors.
    std::weak_ptr<platform::gpu::DisplayObject> registeredOn_;
    platform::ListenerHandle addedToStage_;
    platform::ListenerHandle removedFromStage_;
};

} // namespace assets::data
