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
    [[nodiscard]] bool isTutorialScenePlayed() const override { return true; }
    [[nodiscard]] std::string lsdTrigger() const override { return "NOT_TRIGGERED"; }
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

NoTutorial& noTutorial() {
    static NoTutorial none;
    return none;
}

ITutorialStatus*& installed() {
    static ITutorialStatus* status = nullptr;
    return status;
}

} // namespace

ITutorialStatus& TutorialStatus::get() {
    ITutorialStatus* status = installed();
    return status != nullptr ? *status : noTutorial();
}

void TutorialStatus::install(ITutorialStatus* status) {
    installed() = status;
}

bool TutorialStatus::isInstalled() {
    return installed() != nullptr;
}

} // namespace vess::managers
