#pragma once

#include <memory>
#include <string>

#include "vess/ui/base/UIComponentSprite.h"

namespace backend::VO {
class QuestTypeVO;
class VessMacroQuestTypeVO;
} // namespace backend::VO
namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vess::quests::ui::components {

// One task of a macro quest in the quest description: its picture, title, hint and progress, and
// the buttons Show me (the task's link), Skip (for gold), Play video and View story. The row shows
// the task record and the player's progress as they stand when its art arrives; only its own skip
// changes it afterwards (the done state on the server's yes).
//
// The row carries its task key as its name, for scripted taps.
class QuestActionTile : public vess::ui::UIComponentSprite {
public:
    static constexpr const char* SHOW_ME_TEXT = "SHOW_ME";
    static constexpr const char* VIEW_TEXT = "VIEW";
    static constexpr const char* SKIP_TEXT = "SKIP";
    // A title is shrunk to its field's width down to this share of its authored size, and wraps
    // beyond it: smaller, it could not be read.
    static constexpr unsigned MIN_TITLE_SIZE_PERCENT = 75;

    using Task = std::shared_ptr<backend::VO::QuestTypeVO>;
    using Macro = std::shared_ptr<backend::VO::VessMacroQuestTypeVO>;

    // `holder` (not owned; it must outlive the row's loading) gets the row once its art is ready;
    // none, the caller places it. Both records are looked up at once; a key without record makes a
    // row that shows nothing.
    QuestActionTile(ConstructionKey key, platform::DisplayObjectContainer* holder, std::string questTypeKey,
                    std::string macroQuestTypeKey);

    [[nodiscard]] const std::string& questTypeKey() const { return questTypeKey_; }
    [[nodiscard]] const std::string& macroQuestTypeKey() const { return macroQuestTypeKey_; }
    [[nodiscard]] const Task& questTypeVO() const { return questTypeVO_; }
    [[nodiscard]] const Macro& macroQuestTypeVO() const { return macroQuestTypeVO_; }

    // --- the row's parts, null before its art has arrived (or when the art lacks them)
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& getVideoButton() const { return playVideoBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& skipButton() const { return skipBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& showMeButton() const { return showMeBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& viewButton() const { return viewMeBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& doneMark() const { return checkmark_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& iconArea() const {
        return imageHolder_;
    }
    [[nodiscard]] std::string titleText() const;
    [[nodiscard]] std::string hintText() const;
    [[nodiscard]] std::string progressText() const;
    [[nodiscard]] std::string skipCostText() const;
    [[nodiscard]] bool isDone() const { return done_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    virtual void updateUI();
    virtual void setUpButtons();
    [[nodiscard]] virtual bool isVideoQuest() const;
    [[nodiscard]] virtual bool isPlayStoryQuest() const;
    virtual void onVideoButtonClicked();
    virtual void onPlayStoryButtonClicked();
    virtual void onSkipClicked();
    virtual void addShowMeButton();
    virtual void onShowMeClicked();
    virtual void addCompleteNowButton(std::int32_t realCashCost);
    // The tutorial's arrow at the video quest's play button; the tutorial brings it.
    virtual void checkForTutorialArrow() {}

    void fillData();
    void fitTitle(const std::string& title);
    void showDoneState();
    void loadIcon();
    // Skip and Show me usable again after a skip that did not go out or was refused, each as
    // visible as it was.
    void enableSkipAndShowMe();
    void armSkip();
    void armShowMe();

    Task questTypeVO_;
    Macro macroQuestTypeVO_;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::Sprite> skipBtn_;
    std::shared_ptr<platform::Sprite> showMeBtn_;
    std::shared_ptr<platform::Sprite> viewMeBtn_;
    std::shared_ptr<platform::Sprite> playVideoBtn_;
    std::shared_ptr<platform::TextField> progressTf_;
    std::shared_ptr<platform::TextField> titleTf_;
    std::shared_ptr<platform::TextField> labelTf_;
    std::shared_ptr<platform::TextField> skipLabelTf_;
    std::shared_ptr<platform::TextField> skipCostTf_;
    std::shared_ptr<platform::DisplayObjectContainer> imageHolder_;
    std::shared_ptr<platform::DisplayObject> checkmark_;

private:
    std::string questTypeKey_;
    std::string macroQuestTypeKey_;
    platform::DisplayObjectContainer* holder_ = nullptr; // only until the row is ready
    bool done_ = false;
};

} // namespace vess::quests::ui::components
