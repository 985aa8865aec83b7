#pragma once

#include <memory>

#include "backend/seams/ITutorialProbe.h"

namespace vess::quests::helpers {

// The tutorial probe as the quests' "tapped" links need it until the tutorial is built: it glows
// the world HUD's hub button itself, by the hub steps the game root hands in, and leaves every
// other answer to the probe it stacks over.
class StandInHubTutorial final : public backend::seams::ITutorialProbe {
public:
    explicit StandInHubTutorial(std::shared_ptr<ITutorialProbe> earlier);
    ~StandInHubTutorial() override;
    StandInHubTutorial(const StandInHubTutorial&) = delete;
    StandInHubTutorial& operator=(const StandInHubTutorial&) = delete;

    void showUserDavaveTutorial() override;
    // Keeps the steps for the hub button's glow and hands them on to the probe beneath.
    void setHubSteps(HubSteps steps) override;

    [[nodiscard]] bool isFirstTutorialPlayed() const override { return earlier_->isFirstTutorialPlayed(); }
    [[nodiscard]] bool isTutorialPlaying() const override { return earlier_->isTutorialPlaying(); }
    void dispatchTutorialEvent(const std::string& type) override { earlier_->dispatchTutorialEvent(type); }
    [[nodiscard]] bool isTutorialPlayed(const std::string& name) const override {
        return earlier_->isTutorialPlayed(name);
    }
    [[nodiscard]] std::string lsdTutorialState() const override { return earlier_->lsdTutorialState(); }
    void setLsdTutorialState(const std::string& state) override { earlier_->setLsdTutorialState(state); }
    bool tryLaunchingTutorial(const std::string& name) override {
        return earlier_->tryLaunchingTutorial(name);
    }
    [[nodiscard]] std::vector<std::shared_ptr<backend::VO::SceneRewardVO>>
    hardCodeNUFInkDrops(const std::string& sceneName, std::int32_t count) const override {
        return earlier_->hardCodeNUFInkDrops(sceneName, count);
    }
    [[nodiscard]] platform::EventDispatcher* tutorialBus() override { return earlier_->tutorialBus(); }
    [[nodiscard]] std::string getKey() const override { return earlier_->getKey(); }
    void endTutorial() override { earlier_->endTutorial(); }

private:
    void glowHubButton();

    std::shared_ptr<ITutorialProbe> earlier_;
    HubSteps steps_;
    // The pending glow of the last switch; a newer request or the stand-in's end cancels it.
    std::shared_ptr<bool> pending_;
};

} // namespace vess::quests::helpers
