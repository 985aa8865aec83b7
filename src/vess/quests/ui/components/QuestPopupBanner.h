#pragma once

#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace backend::VO {
class VessMacroQuestTypeVO;
}
namespace platform {
class DisplayObject;
class MovieClip;
class TextField;
} // namespace platform
namespace vess::ui {
class ProgressBarFrameComponent;
}

namespace vess::quests::ui::components {

// The story banner of the quest description: its title, and how far the kingdom's chain of quests
// has come (done of total as a bar and a percent), on the backdrop of an ordinary or a tier-2
// kingdom. World and side quests show no banner.
class QuestPopupBanner : public vess::ui::SpriteHolder {
public:
    static constexpr const char* TITLE_TEXT = "QUEST_STORY_TITLE";

    using Macro = std::shared_ptr<backend::VO::VessMacroQuestTypeVO>;

    // `sprite` is the banner's art, owned by the page that shows it.
    QuestPopupBanner(ConstructionKey key, std::shared_ptr<platform::DisplayObject> sprite,
                     Macro macroQuestTypeVO = nullptr);

    [[nodiscard]] const Macro& macroQuestTypeVO() const { return macroQuestTypeVO_; }
    // Refreshes the banner for the quest.
    void setMacroQuestTypeVO(Macro value);
    [[nodiscard]] const std::shared_ptr<vess::ui::ProgressBarFrameComponent>& progressBar() const {
        return progressBar_;
    }
    // What the bar was last set to; none while it was never set.
    [[nodiscard]] int lastDone() const { return lastDone_; }
    [[nodiscard]] int lastTotal() const { return lastTotal_; }

    void dispose() override;

protected:
    void constructed() override;
    virtual void createUI();
    virtual void refresh();
    virtual void setIsT2(bool value);

    std::shared_ptr<platform::DisplayObject> blue_;
    std::shared_ptr<platform::DisplayObject> purple_;
    std::shared_ptr<platform::TextField> label_;
    std::shared_ptr<vess::ui::ProgressBarFrameComponent> progressBar_;
    Macro macroQuestTypeVO_;

private:
    void showProgress();

    int lastDone_ = -1;
    int lastTotal_ = -1;
};

} // namespace vess::quests::ui::components
