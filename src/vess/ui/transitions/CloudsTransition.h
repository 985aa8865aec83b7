#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vess/ui/transitions/ICloudRenderer.h"
#include "vess/ui/transitions/IGameTransition.h"

namespace vess::ui::transitions {

// Clouds close over the screen, rest while the destination loads (with the large spinner) and open
// on the new view. Each callback runs at most once. When the cloud bundle cannot be loaded the
// transition runs without clouds: covered at once, uncovered on `setLoadingComplete`.
class CloudsTransition final : public IGameTransition, public std::enable_shared_from_this<CloudsTransition> {
public:
    static constexpr const char* SOUND_IN = "$CATALOG$/sounds/UI/BV_UI_CloudTransition_in.mp3";
    static constexpr const char* SOUND_OUT = "$CATALOG$/sounds/UI/BV_UI_CloudTransition_out.mp3";
    static constexpr const char* TRANS_IN = "transIn";
    static constexpr const char* TRANS_OUT = "transOut";

    // Creates the renderer through the transition manager's factory, which starts loading the
    // clouds; without a factory the transition runs without clouds.
    [[nodiscard]] static std::shared_ptr<CloudsTransition> create();

    void transitionOutOfIsland(Callback onCompleteCallback = nullptr,
                               Callback onIdleCallBack = nullptr) override;
    void transitionIntoIsland(Callback onCompleteCallback = nullptr,
                              Callback onIdleCallBack = nullptr) override;
    void setLoadingComplete() override;
    void dispose() override;

    [[nodiscard]] const std::optional<std::string>& state() const { return state_; }
    [[nodiscard]] bool disposed() const { return disposed_; }
    [[nodiscard]] bool withoutClouds() const { return failed_; }

    CloudsTransition() = default;

private:
    void start(const char* state, Callback onComplete, Callback onIdle);
    void onRendererEvent(const std::string& type);
    void onIdleStarted();
    void onOutroComplete();

    std::shared_ptr<ICloudRenderer> renderer_;
    bool assetReady_ = false;
    bool failed_ = false;
    bool startWhenReady_ = false;
    bool waitingForIdle_ = false;
    bool waitingForOutro_ = false;
    Callback onIdle_;
    Callback onComplete_;
    bool disposed_ = false;
    std::optional<std::string> state_;
};

} // namespace vess::ui::transitions
