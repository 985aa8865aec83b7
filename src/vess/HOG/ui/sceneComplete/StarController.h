#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace platform {
class MovieClip;
namespace gpu {
class Tween;
}
} // namespace platform
namespace vess::audio {
class IAudioManager;
}
namespace vess::ui {
class ProgressBarFrameComponent;
}

namespace vess::HOG::ui::sceneComplete {

// The tally's row of mastery stars: set at once to the mastery before the play, then filled star by
// star to the mastery after it, with a reward clip for every whole level gained. The row only moves
// forwards and never past its target; "change" goes out whenever the level reached moves. A
// tutorial may hold the chain at the end of a reward clip and let it go again.
class StarController : public platform::EventDispatcher {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* PAUSE_REWARD_ANIM = "pause_reward_anim";
    static constexpr const char* RESUME_REWARD_ANIM = "resume_reward_anim";
    static constexpr const char* MASTER_LEVEL_SOUND = "$CATALOG$/sounds/UI/BV_UI_HOGScoreMasterLevel.mp3";
    static constexpr const char* REWARD_SOUND = "$CATALOG$/sounds/UI/BV_UI_PaperHouse.mp3";
    static constexpr const char* STAR_TALLY_SOUND = "$CATALOG$/sounds/UI/BV_UI_HOGStarTally.mp3";
    static constexpr double SHRINK_TIME_S = 1;

    using Stars = std::vector<std::shared_ptr<vess::ui::ProgressBarFrameComponent>>;
    using Forms = std::vector<std::shared_ptr<platform::MovieClip>>;

    // `audio` null: the game's audio manager. `forms`: one reward clip per star (entries may be
    // null), or none.
    explicit StarController(Stars stars, std::optional<Forms> forms = std::nullopt,
                            std::function<void()> onRewardAnimationComplete = nullptr,
                            bool isRevisitScene = false, bool isT3Scene = false,
                            audio::IAudioManager* audio = nullptr);
    ~StarController() override;
    StarController(const StarController&) = delete;
    StarController& operator=(const StarController&) = delete;

    // The target is held to the cap (5, or 3 for a tier-3 scene).
    void setMasteryLevel(double maxLevel, bool useAnimation = true,
                         std::function<void()> onComplete = nullptr);
    [[nodiscard]] double currentLevel() const { return _currentLevel; }
    // Stored held down to the target.
    void setCurrentLevel(double value);
    [[nodiscard]] double masteryLevel() const { return _masteryLevel; }
    [[nodiscard]] double cap() const { return isT3Scene_ ? 3 : 5; }
    // True holds the chain at the end of the current reward clip; false lets it go.
    void pauseOnRewardAnimEnd(bool enable);
    [[nodiscard]] bool paused() const { return _pauseOnRewardShowComplete; }
    [[nodiscard]] const Stars& stars() const { return _stars; }
    // Ends every pending fill, clip wait and shrink; nothing of the row runs after it.
    void dispose();

protected:
    virtual void onPauseReward(platform::Event& event);
    virtual void onResumeReward(platform::Event& event);
    virtual void onMastered();

private:
    void fillStep();
    void nextStar();
    void rewardDone(int entry, bool played);
    void shrink(int entry);
    void testTutorialTriggers();
    void stopListening();
    [[nodiscard]] std::shared_ptr<platform::MovieClip> form(int entry) const;
    [[nodiscard]] audio::IAudioManager& sounds() const;

    Stars _stars;
    std::optional<Forms> _forms;
    std::function<void()> _onRewardAnimComplete;
    bool isRevisitScene_;
    bool isT3Scene_;
    audio::IAudioManager* audio_;
    double _masteryLevel;
    double _currentLevel = 0;
    bool _pauseOnRewardShowComplete = false;
    std::function<void()> _completeCallback;
    std::function<void()> onComplete_;
    // The clip whose end the chain waits for, and its entry.
    std::shared_ptr<platform::MovieClip> playing_;
    int playingEntry_ = -1;
    std::vector<std::shared_ptr<platform::gpu::Tween>> shrinks_;
    std::vector<platform::ListenerHandle> tutorialListeners_;
    bool disposed_ = false;
};

} // namespace vess::HOG::ui::sceneComplete
