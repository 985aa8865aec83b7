#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace backend::VO {
class UserMacroQuestVO;
class VessMacroQuestTypeVO;
} // namespace backend::VO
namespace platform {
class DisplayObject;
class MovieClip;
} // namespace platform
namespace vess::ui {
class ColumnScrollContainer;
}
namespace vess::ui::popups {
class PopupBackground;
class PopupCloseButton;
} // namespace vess::ui::popups
namespace vess::quests::ui::components {
class QuestActionTile;
class QuestPopupBanner;
class T2ExpirationPopupBanner;
} // namespace vess::quests::ui::components
namespace vess::crafts::ui::components::rewards {
class RewardsBar;
}

namespace vess::quests::ui::popups {

// The page of a quest's description: its title between two ornaments, the story banner, one row
// per task in a scrolling column, and the footer of its rewards. It shows what the static record of
// the quest says, refreshed whenever the quest screens are told to refresh.
//
// A quest without a static record shows an empty page.
class QuestDescriptionView : public vess::ui::popups::PopupViewBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.quests.ui.popups::QuestDescriptionView";
    // The one quest whose close button plays its video instead of closing.
    static constexpr const char* VIDEO_QUEST = "qel_kingdom_quest_vid";
    static constexpr unsigned MIN_TITLE_SIZE = 8;

    using UserMacroQuest = std::shared_ptr<backend::VO::UserMacroQuestVO>;
    using Macro = std::shared_ptr<backend::VO::VessMacroQuestTypeVO>;

    explicit QuestDescriptionView(ConstructionKey key, UserMacroQuest quest = nullptr);

    [[nodiscard]] const UserMacroQuest& userMacroQuest() const { return userMacroQuest_; }
    [[nodiscard]] const Macro& macroQuestTypeVO() const { return macroQuestTypeVO_; }
    // Stores the quest and refreshes.
    void setMacroQuest(const UserMacroQuest& quest);
    // Stores the text; on the page it is set, and, on a staged popup, shrunk one point at a time
    // (not below 8) to the smaller of the field's width and the popup's width less 400 points.
    void setTitle(const std::optional<std::string>& value);
    void refresh();

    // --- the page's parts, null before it has arrived
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& questListView() const { return _questListView; }
    [[nodiscard]] const std::shared_ptr<vess::ui::ColumnScrollContainer>& questTileHolder() const {
        return _questTileHolder;
    }
    [[nodiscard]] const std::shared_ptr<vess::crafts::ui::components::rewards::RewardsBar>&
    rewardsBar() const {
        return _rewardsBar;
    }
    [[nodiscard]] const std::shared_ptr<components::QuestPopupBanner>& banner() const { return _banner; }
    [[nodiscard]] const std::shared_ptr<vess::ui::popups::PopupCloseButton>& pageCloseButton() const {
        return pageCloseBtn_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<components::QuestActionTile>>& rows() const {
        return rows_;
    }
    // True once a task row of the video quest has turned the close button into the video's play.
    [[nodiscard]] bool closePlaysVideo() const { return closePlaysVideo_; }

    void dispose() override;

protected:
    void onStageLost() override;
    // The story banner on its clip.
    virtual void setBannerComponent(const std::shared_ptr<platform::DisplayObject>& clip);
    void registerListeners();
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    [[nodiscard]] virtual std::shared_ptr<vess::ui::popups::PopupBackground> createBackground();
    virtual void addViewFooter();
    void updateLayout() override;
    virtual void alignFooter();
    virtual void updateScrollContainer();
    virtual void addQuests(const Macro& type);
    // The close button's action on the video quest: play the quest's video and take the
    // description popups down.
    void playQuestVideo();
    // Closes the popup showing this view (the page's close button's default action).
    void closeFromButton();
    void disposeRows();
    void removeListeners();

    UserMacroQuest userMacroQuest_;
    Macro macroQuestTypeVO_;
    std::shared_ptr<platform::MovieClip> _questListView;
    std::shared_ptr<platform::DisplayObject> _tileAreaMc;
    std::shared_ptr<platform::DisplayObject> _rewardsArea;
    std::shared_ptr<platform::DisplayObject> titleLeft_mc;
    std::shared_ptr<platform::DisplayObject> titleRight_mc;
    std::shared_ptr<vess::ui::ColumnScrollContainer> _questTileHolder;
    std::shared_ptr<platform::DisplayObject> _bannerClip;
    std::shared_ptr<components::QuestPopupBanner> _banner;
    // No screen places the corner countdown on the description; the field stays empty.
    std::shared_ptr<components::T2ExpirationPopupBanner> _t2Banner;
    std::shared_ptr<vess::crafts::ui::components::rewards::RewardsBar> _rewardsBar;
    std::shared_ptr<vess::ui::popups::PopupBackground> _background;
    std::shared_ptr<vess::ui::popups::PopupCloseButton> pageCloseBtn_;
    std::vector<std::shared_ptr<components::QuestActionTile>> rows_;
    bool closePlaysVideo_ = false;
    platform::ScopedListener refreshListener_;
};

} // namespace vess::quests::ui::popups
