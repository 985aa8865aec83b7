/*
 * Supplies the tutorial status used while no real one is installed. Queries get fixed answers and
 * requests do nothing, except that the intro call still runs the splash callback.
 */
#include "vess/managers/TutorialStatus.h"

namespace vess::managers {

namespace {

class NoTutorial final : public ITutorialStatus {
public:
    [[nodiscard]] bool isReady() const override { return false; }
    [[nodiscard]] bool isTutorialPlaying() const override { return false; }
    [[nodiscard]] bool isFirstTutorialPlayed() const override { return false; }
    [[nodiscard]] bool isTutorialPlayed(const std::string&) const override { return false; }
    [[nodiscard]] std::string getKey() const override { return {}; }
    // True here, unlike the other played flags: false would tell callers that the tutorial's scene
    // phase is still going on.
    [[nodiscard]] bool isTutorialScenePlayed() const override { return true; }
    [[nodiscard]] std::string lsdTrigger() const override { return "NOT_TRIGGERED"; }
    // The state is dropped, so lsdTrigger() keeps answering "NOT_TRIGGERED" whatever was set.
    void setLsdTrigger(const std::string&) override {}
    bool tryLaunchingTutorial(const std::string&) override { return false; }
    void forceMarkTutorialPlayed(const std::string&) override {}
    void endTutorial() override {}
    void showUserDavaveTutorial() override {}
    void playFirstIntroVideo(const std::function<void()>& removeSplashScreen) override {
        // Nothing to play: the splash must not wait for it.
        if (removeSplashScreen) {
            removeSplashScreen();
        }
    }
    [[nodiscard]] platform::EventDispatcher& bus() override { return bus_; }
    [[nodiscard]] platform::ListenerHandle addSaveFailedHook(std::function<void()>) override { return {}; }

private:
    platform::EventDispatcher bus_;
};

} // namespace

ITutorialStatus& TutorialStatus::none() {
    // One instance serves all callers, so listeners and senders that go through it meet on the
    // same bus.
    static NoTutorial none;
    return none;
}

} // namespace vess::managers
