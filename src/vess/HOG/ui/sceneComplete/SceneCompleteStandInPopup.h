#pragma once

#include <memory>

#include "backend/seams/IScenePopups.h"
#include "platform/core/MainLoop.h"
#include "vess/HOG/ui/sceneComplete/SceneCompleteLeaderBoard.h"
#include "vess/ui/popups/VessPopup.h"

namespace platform {
class DisplayObjectContainer;
}

namespace vess::HOG::ui::sceneComplete {

class ScoreBreakupDialog;
class SceneCompleRewardBox;

// The final page of the result screen until the result tally is built: the generated result view
// with its info button opening the score breakdown, the reward box 750 ms after the page begins,
// the friends' board, and "Done" (and "Play again" when offered), which call the run's callback
// and close the page as the tally would.
class SceneCompleteStandInPopup : public vess::ui::popups::VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.HOG.ui.sceneComplete::SceneCompleteStandInPopup";
    static constexpr double REWARD_BOX_DELAY_MS = 750;

    // The board reads the scene run unless given its sources.
    SceneCompleteStandInPopup(
        ConstructionKey key, backend::seams::IScenePopups::SceneComplete data,
        SceneCompleteLeaderBoard::Sources board = SceneCompleteLeaderBoard::fromSceneRun());
    ~SceneCompleteStandInPopup() override;

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& view() const { return view_; }
    [[nodiscard]] ScoreBreakupDialog* breakdown() const { return breakdown_.get(); }
    [[nodiscard]] const std::shared_ptr<SceneCompleRewardBox>& rewardBox() const { return rewardBox_; }
    [[nodiscard]] const std::shared_ptr<SceneCompleteLeaderBoard>& leaderBoard() const { return board_; }
    [[nodiscard]] std::shared_ptr<platform::DisplayObjectContainer> breakdownPanel() const;
    // The buttons' actions, as a tap on them runs them.
    void showBreakdown(bool visible);
    void done();
    void playAgain();

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void render() override;

private:
    void leave(const std::function<void()>& callback, const char* slot);

    backend::seams::IScenePopups::SceneComplete data_;
    SceneCompleteLeaderBoard::Sources boardSources_;
    std::shared_ptr<platform::Sprite> view_;
    std::unique_ptr<ScoreBreakupDialog> breakdown_;
    std::shared_ptr<SceneCompleRewardBox> rewardBox_;
    std::shared_ptr<SceneCompleteLeaderBoard> board_;
    platform::MainLoop::TaskId boxTimer_ = 0;
    bool left_ = false;
};

// The result tally seam as the game runs until the tally is built: the result ends on the stand-in
// page; the other popups stay with the implementation it replaced.
class SceneCompleteStandInPopups final : public backend::seams::IScenePopups {
public:
    explicit SceneCompleteStandInPopups(std::shared_ptr<backend::seams::IScenePopups> others);

    void showOutOfEnergyPopup(const std::string& triggerOrigin) override;
    void showReadyToStartPopup() override;
    void showSceneCompletePopup(SceneComplete popup) override;

private:
    std::shared_ptr<backend::seams::IScenePopups> others_;
};

} // namespace vess::HOG::ui::sceneComplete
