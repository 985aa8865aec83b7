/*
 * Declares the view that plays a finished scene's result as a sequence of pages named by strings,
 * with the current name in _page and the coming ones in pageQueue_. The scene, result, reward and
 * progress lists come in through the constructor, together with one callback for going on and one
 * for playing again. Progress through the tally is kept in the queued lines, the running scores
 * and the handles of the tween and timer in flight. Public methods expose that state and the
 * button actions, while protected virtual methods let a subclass change how a page is chosen,
 * entered and laid out.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "vess/HOG/ui/sceneComplete/SceneCompleteLeaderBoard.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace backend::VO {
// Forward declarations are enough for these value objects, since this header only names them
// inside shared_ptr; code that reads their members needs the full headers.
class SceneProgressVO;
class SceneResultVO;
class SceneRewardVO;
class SceneVO;
} // namespace backend::VO
namespace platform {
class MovieClip;
class Sprite;
class TextField;
namespace gpu {
class Tween;
}
} // namespace platform
namespace r51core::ui {
class CustomTextField;
class UIComponent;
} // namespace r51core::ui
namespace vess::audio {
class IAudioManager;
}
namespace vess::ui {
class ProgressBarFrameComponent;
}
namespace vess::ui::popups {
class SmallPopupBackground;
}

namespace vess::HOG::ui::sceneComplete {

// StarController and ScoreBreakupDialog are held by unique_ptr below, and deleting them needs
// their full definitions. That is why the view's destructor is only declared here: it has to be
// defined where both types are complete.
class SceneCompleRewardBox;
class ScoreBreakupDialog;
class StarController;

// What production reaches itself and a test hands in to the tally: the sounds (null: the game's)
// and the board's sources (none: the scene run's).
struct SceneCompleteParts {
    // A plain pointer with no ownership. It is stored in parts_ with the view, so the object
    // handed in has to last for as long as the view may play sounds.
    audio::IAudioManager* audio = nullptr;
    std::optional<SceneCompleteLeaderBoard::Sources> board;
};

// The result tally of a finished scene: it counts the score lines page by page with the bell (a
// tap skips to the stars), fills the mastery stars from before the play to after it, and ends on
// the final page with the rewards, the friends' board, the score breakdown, Done and, where
// allowed, Play again. The callback of the button pressed last runs when the view is disposed.
class SceneCompletePopupView : public vess::ui::popups::PopupViewBase {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.HOG.ui.sceneComplete::SceneCompletePopupView";
    // Page names are held as std::string in _page and pageQueue_, and comparing those with a
    // constant compares the text. Comparing two of these const char* constants with == would
    // compare addresses instead.
    static constexpr const char* PAGE_START_DELAY = "PAGE_START_DELAY";
    static constexpr const char* PAGE_BONUS = "PAGE_BONUS";
    static constexpr const char* PAGE_BONUS_WAIT = "PAGE_BONUS_WAIT";
    static constexpr const char* PAGE_STARS = "PAGE_STARS";
    static constexpr const char* PAGE_STARS_WAIT = "PAGE_STARS_WAIT";
    static constexpr const char* PAGE_FINAL = "PAGE_FINAL";
    static constexpr const char* WINDOW_SOUND = "$CATALOG$/sounds/UI/BV_UI_HOGScoreTallyWindow.mp3";
    static constexpr const char* BELL_SOUND = "$CATALOG$/sounds/UI/BV_UI_HOGScoreTallyBell.mp3";
    // The suffix gives the unit, and both units occur in this group: 0.4 in LINE_DELAY_S is 400
    // ms, while 700 in LINE_PAUSE_MS is 0.7 s. Convert before adding them or passing one where the
    // other unit is expected.
    static constexpr double LINE_DELAY_S = 0.4;
    static constexpr double LINE_COUNT_S = 0.5;
    static constexpr double LINE_PAUSE_MS = 700;
    static constexpr double REWARD_BOX_DELAY_MS = 750;
    static constexpr double BUTTON_SCALE_S = 0.75;
    static constexpr double PLAY_AGAIN_DELAY_S = 0.25;

    using Scenes = std::vector<std::shared_ptr<backend::VO::SceneVO>>;
    using Results = std::vector<std::shared_ptr<backend::VO::SceneResultVO>>;
    using Rewards = std::vector<std::vector<std::shared_ptr<backend::VO::SceneRewardVO>>>;
    using Progress = std::vector<std::shared_ptr<backend::VO::SceneProgressVO>>;

    using Parts = SceneCompleteParts;
    // An aggregate, so the member order matters to brace initialisation: the score comes first,
    // then the title.
    struct Line {
        std::int32_t score = 0;
        std::string title;
    };

    // masterLevel stands before previousMastery, and both are doubles, so swapping them compiles
    // without complaint. A bool passed in the previousMastery position also converts silently, to
    // 0 or 1, and leaves showPlayAgainBtn at true. The lists are taken by value, so a caller that
    // no longer needs them can move them in.
    SceneCompletePopupView(ConstructionKey key, std::function<void()> onContinueCB,
                           std::function<void()> playAgainCB, Scenes sceneVOList, Results resultVOList,
                           Rewards rewards, Progress sceneProgressVOList, double masterLevel,
                           double previousMastery = 0, bool showPlayAgainBtn = true, Parts parts = {});
    ~SceneCompletePopupView() override;

    // The stop sound of a score category (1 base, 2 chain, 3 time, 4 skill).
    [[nodiscard]] static std::string stopSound(int category);

    // The accessors that return references show live state: the page, queue and lines can change
    // as the tally moves on. Copy the value to keep it, and do not hold the reference beyond the
    // life of the view.
    [[nodiscard]] const std::string& page() const { return _page; }
    [[nodiscard]] const std::deque<std::string>& pageQueue() const { return pageQueue_; }
    [[nodiscard]] const std::deque<Line>& lines() const { return lines_; }
    [[nodiscard]] int pageNumber() const { return _pageNumber; }
    [[nodiscard]] std::int32_t bonusScore() const { return bonusScore_; }
    void setBonusScore(std::int32_t value);
    [[nodiscard]] std::int32_t score() const { return score_; }
    void setScore(std::int32_t value);
    [[nodiscard]] std::int32_t totalScore() const { return _totalScore; }
    [[nodiscard]] double previousMastery() const { return previousMastery_; }
    [[nodiscard]] double masterLevel() const { return masterLevel_; }
    [[nodiscard]] bool isLsd() const { return lsd_; }
    [[nodiscard]] bool isSocial() const { return social_; }
    [[nodiscard]] bool isT3() const { return t3_; }
    [[nodiscard]] bool isRevisit() const { return revisit_; }
    [[nodiscard]] bool skipEnabled() const { return skipOn_; }
    // Either function may be empty, as std::function allows, so test it before calling it through
    // these accessors.
    [[nodiscard]] const std::function<void()>& onContinueCB() const { return onContinueCB_; }
    [[nodiscard]] const std::function<void()>& playAgainCB() const { return playAgainCB_; }
    [[nodiscard]] const Scenes& sceneVOList() const { return sceneVOList_; }
    [[nodiscard]] const Results& resultVOList() const { return resultVOList_; }
    [[nodiscard]] const Progress& sceneProgressVOList() const { return progress_; }
    [[nodiscard]] bool showPlayAgainBtn() const { return showPlayAgainBtn_; }

    // Despite the different name, this hands out _sceneCompleteView, the same sprite that
    // subclasses reach directly.
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& finishScenePopup() const {
        return _sceneCompleteView;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& scoreTF() const { return scoreTf_; }
    // Returned by value, so the caller gets its own share in the object's lifetime, unlike the
    // accessors that return a reference to the member.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> part(const std::string& name) const;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& doneBtn() const { return _doneBtn; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& playBtn() const { return playBtn_; }
    // A borrowed pointer to what starController_ owns: null while there is no controller, and
    // dangling once the view has reset it. Fetch it again instead of storing it.
    [[nodiscard]] StarController* stars() const { return starController_.get(); }
    [[nodiscard]] const std::vector<std::shared_ptr<vess::ui::ProgressBarFrameComponent>>& starBars() const {
        return starBars_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<platform::MovieClip>>& forms() const { return forms_; }
    [[nodiscard]] const std::shared_ptr<SceneCompleRewardBox>& rewardBox() const { return rewardBox_; }
    [[nodiscard]] const std::shared_ptr<SceneCompleteLeaderBoard>& leaderBoard() const { return board_; }
    // Borrowed in the same way as stars(), from breakdown_, so check it for null before use.
    [[nodiscard]] ScoreBreakupDialog* breakdown() const { return breakdown_.get(); }
    [[nodiscard]] const std::shared_ptr<r51core::ui::UIComponent>& gemPot() const { return gemPot_; }
    [[nodiscard]] double width() const override;
    [[nodiscard]] double height() const override;

    // The buttons' and the background's actions, as taps on them run them.
    virtual void onSkipClicked(platform::Event* event = nullptr);
    virtual void onDoneClicked(platform::Event* event = nullptr);
    virtual void onPlayAgainClicked(platform::Event* event = nullptr);
    virtual void onCloseScoreDetail(platform::Event* event = nullptr);
    void onScoreInfoClicked();

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    // Empty hooks: this class shows no arrow, and a subclass that wants one overrides both, so
    // that what it adds is also taken away.
    virtual void addTutorialArrow() {}
    virtual void removeTutorialArrow() {}
    virtual void nextPage(double delay = 0);
    virtual void setView(const std::string& page);
    virtual void startAudio();
    // The entry actions of the page shown now.
    virtual void refreshUI();
    virtual std::vector<std::shared_ptr<platform::MovieClip>> getFormsVector();
    void updateLayout() override;
    virtual void onStarChanged(platform::Event& event);

    // Protected, so subclasses can replace these objects as well as read them; doneBtn() and
    // finishScenePopup() then return the replacement.
    std::shared_ptr<platform::Sprite> _doneBtn;
    std::shared_ptr<vess::ui::popups::SmallPopupBackground> _smallPopupBG;
    std::shared_ptr<platform::Sprite> _sceneCompleteView;

private:
    void buildLines();
    void buildButtons();
    void buildFields();
    void buildStars();
    void showNextLine();
    void onLineCounted();
    void enterFinalPage();
    void showRewardBox();
    void onEntryError(const std::string& page, const std::string& what);
    void setSkip(bool on);
    void cancelPending();
    void scaleIn(const std::shared_ptr<platform::Sprite>& button, double delay);
    void onGemPotReward();
    void onOutOfEnergyClosed();
    void centreDone();
    void leaveWith(std::function<void()> callback);
    [[nodiscard]] std::int32_t trueTotal() const;
    [[nodiscard]] audio::IAudioManager& sounds() const;
    // Leaving out the text gives nullopt, which is distinct from passing an empty string, so the
    // two cases can be told apart.
    [[nodiscard]] std::shared_ptr<r51core::ui::CustomTextField>
    field(const char* name, const std::optional<std::string>& text = {});

    // Members are initialised in this order whatever order a constructor's initialiser list uses.
    // masterLevel_, previousMastery_ and showPlayAgainBtn_ have no default here, so each
    // constructor has to set them.
    std::function<void()> onContinueCB_;
    std::function<void()> playAgainCB_;
    Scenes sceneVOList_;
    Results resultVOList_;
    Rewards rewards_;
    Progress progress_;
    double masterLevel_;
    double previousMastery_;
    bool showPlayAgainBtn_;
    Parts parts_;
    std::shared_ptr<backend::VO::SceneResultVO> first_;
    std::shared_ptr<backend::VO::SceneResultVO> second_;
    bool lsd_ = false;
    bool social_ = false;
    bool t3_ = false;
    bool revisit_ = false;

    // A deque lets the next line be taken from the front without shifting the rest, and pageQueue_
    // has the same shape.
    std::deque<Line> lines_;
    std::string _page;
    std::deque<std::string> pageQueue_;
    int _pageNumber = 0;
    std::int32_t bonusScore_ = 0;
    std::int32_t score_ = 0;
    std::int32_t _totalScore = 0;
    std::shared_ptr<platform::gpu::Tween> tween_;
    platform::MainLoop::TaskId timer_ = 0;
    bool skipOn_ = false;
    bool finalRecovered_ = false;
    bool gemPotShown_ = false;
    // A single slot and not a list: storing a second callback replaces the first, so at most one
    // is held for the end of the view.
    std::function<void()> leaveCallback_;

    std::shared_ptr<r51core::ui::CustomTextField> scoreTf_;
    std::shared_ptr<r51core::ui::CustomTextField> masteryTf_;
    std::shared_ptr<r51core::ui::CustomTextField> titleField_;
    std::shared_ptr<r51core::ui::CustomTextField> bonusTf_;
    std::shared_ptr<r51core::ui::CustomTextField> bonus0Tf_;
    std::shared_ptr<r51core::ui::CustomTextField> bonus1Tf_;
    std::shared_ptr<r51core::ui::CustomTextField> heading0_;
    std::shared_ptr<r51core::ui::CustomTextField> heading1_;
    std::shared_ptr<r51core::ui::CustomTextField> valueField_;
    std::shared_ptr<r51core::ui::CustomTextField> gemCount_;
    std::shared_ptr<platform::DisplayObject> lsdDivider_;
    std::shared_ptr<platform::Sprite> lsdSpecialTile_;
    std::shared_ptr<platform::DisplayObject> pointer_;
    std::shared_ptr<platform::DisplayObjectContainer> rewardHolder_;
    std::shared_ptr<platform::DisplayObjectContainer> highScoreHolder_;
    std::shared_ptr<platform::Sprite> scoreDetail_;
    std::shared_ptr<platform::Sprite> scoreInfo_;
    std::shared_ptr<platform::Sprite> playBtn_;
    std::vector<std::shared_ptr<vess::ui::ProgressBarFrameComponent>> starBars_;
    std::vector<std::shared_ptr<platform::MovieClip>> forms_;
    std::shared_ptr<platform::MovieClip> gemPotClip_;
    std::shared_ptr<r51core::ui::UIComponent> gemPot_;
    // Members are destroyed in reverse order, so starChanged_, declared just after the controller,
    // goes before it.
    std::unique_ptr<StarController> starController_;
    platform::ListenerHandle starChanged_;
    std::unique_ptr<ScoreBreakupDialog> breakdown_;
    std::shared_ptr<SceneCompleRewardBox> rewardBox_;
    std::shared_ptr<SceneCompleteLeaderBoard> board_;
    // Kept apart from tween_, which has room for one tween only; the list can hold the tweens of
    // several buttons.
    std::vector<std::shared_ptr<platform::gpu::Tween>> buttonTweens_;
    // Declared last, so both listeners are destroyed before the art, controllers and tweens above
    // them.
    platform::ScopedListener bgTap_;
    platform::ScopedListener artTap_;
};

} // namespace vess::HOG::ui::sceneComplete
