#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "vess/stage3DUI/Stage3DUIComponent.h"

namespace platform::gpu {
class Image;
class TextField;
} // namespace platform::gpu

namespace vess::ui::stage3Doverlays {

// The picture of a reward item flying from where it was earned to the HUD counter that counts it,
// on the GPU doober layer: a first leg to a random point near the middle of the screen, a pause
// there (0.8 s, or until the tutorial lets it go when it asked to hold that item), and a final leg.
// Made through `fly`, which starts the flight; the doober holds itself until it ends, and runs its
// completion exactly once after it has left its layer and been disposed, also when its picture
// fails to load. Every tween and tutorial listener stops with it.
class DooberComponent : public stage3DUI::Stage3DUIComponent {
    struct Token {
        explicit Token() = default;
    };

public:
    static constexpr const char* DOOBER_IMG_URL = "$CATALOG$/img/doobers/$SCALE$/";
    static constexpr const char* PAUSE_DOOBER = "pause_doober";
    static constexpr const char* RESUME_DOOBER = "resume_doober";
    static constexpr const char* DOOBER_STARTED = "doober_started";
    static constexpr double FIRST_LEG = 1.2;
    static constexpr double WAIT = 0.8;
    static constexpr double FINAL_LEG = 0.8;

    enum class Phase { Loading, FirstLeg, AtMidPoint, FinalLeg, Ended };

    // The z index and display of the original signature are not taken: the doober has its own.
    static std::shared_ptr<DooberComponent> fly(std::string itemKey, platform::Point source,
                                                platform::Point destination, std::int32_t quantity,
                                                std::function<void()> onComplete = nullptr);

    DooberComponent(Token, std::string itemKey, platform::Point source, platform::Point destination,
                    std::int32_t quantity, std::function<void()> onComplete);
    ~DooberComponent() override;

    [[nodiscard]] const std::string& itemKey() const { return itemKey_; }
    [[nodiscard]] bool paused() const { return paused_; }
    [[nodiscard]] Phase phase() const { return phase_; }
    [[nodiscard]] platform::Point midPoint() const { return mid_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::TextField>& quantityText() const {
        return quantityText_;
    }
    // Doobers in flight now (for tests and the leak report).
    [[nodiscard]] static std::size_t inFlight();
    // Ends every doober at once without its completion (the soft restart disposes the layer).
    static void disposeAll();

    void dispose() override;

private:
    void start();
    void onPicture(const std::shared_ptr<platform::gpu::Image>& picture, double width, double height);
    void atMidPoint();
    void finalLeg();
    void end();
    void listenForPause();
    void onPause(platform::Event& e);
    void onResume();

    std::string itemKey_;
    platform::Point source_;
    platform::Point destination_;
    std::int32_t quantity_;
    std::function<void()> onComplete_;
    bool paused_ = false;
    Phase phase_ = Phase::Loading;
    platform::Point mid_;
    std::shared_ptr<platform::gpu::Image> picture_;
    std::shared_ptr<platform::gpu::TextField> quantityText_;
    platform::ScopedListener pauseListener_;
    platform::ScopedListener resumeListener_;
    std::uint64_t waitTask_ = 0;
};

} // namespace vess::ui::stage3Doverlays
