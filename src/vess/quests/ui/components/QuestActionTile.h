#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class DisplayObjectContainer;
class Sprite;
class TextField;
} // namespace platform

namespace vess::quests::ui::components {

// One task row of the quest description until the task screens are built: the task's title, its
// progress as "count/threshold" and a Show me button, which closes the description and announces
// "SHOW_ME_COMPLETE". Skipping for gold, the video and the story buttons come with the real row.
//
// The row is named after its task; its button "show_me_" and the task key, for scripted taps.
class QuestActionTile : public vess::ui::UIComponentSprite {
public:
    static constexpr double WIDTH = 440;
    static constexpr double HEIGHT = 56;

    // `parent` (not owned) gets the row at once when given. `closeDescription` closes the popup
    // that shows the row.
    QuestActionTile(ConstructionKey key, platform::DisplayObjectContainer* parent, std::string questTypeKey,
                    std::string macroQuestTypeKey, std::function<void()> closeDescription = nullptr);

    [[nodiscard]] const std::string& questTypeKey() const { return questTypeKey_; }
    [[nodiscard]] const std::string& macroQuestTypeKey() const { return macroQuestTypeKey_; }
    [[nodiscard]] std::string titleText() const;
    [[nodiscard]] std::string progressText() const;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& showMeButton() const { return showMe_; }
    // What a tap on Show me does.
    void onShowMeClicked();

    void dispose() override;

protected:
    void constructed() override;

private:
    void build();

    std::string questTypeKey_;
    std::string macroQuestTypeKey_;
    std::function<void()> closeDescription_;
    platform::DisplayObjectContainer* parent_ = nullptr; // only until the row is made
    std::shared_ptr<platform::TextField> title_;
    std::shared_ptr<platform::TextField> progress_;
    std::shared_ptr<platform::Sprite> showMe_;
    platform::ScopedListener click_;
};

} // namespace vess::quests::ui::components
