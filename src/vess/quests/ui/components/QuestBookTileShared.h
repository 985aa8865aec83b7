#pragma once

#include <memory>
#include <string>

#include "vess/ui/base/UIComponentSprite.h"

namespace backend::VO {
class UserMacroQuestVO;
}
namespace platform {
class DisplayObjectContainer;
class MovieClip;
class Sprite;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}
namespace vess::quests::ui::icons {
class QuestIconImage;
}

namespace vess::quests::ui::components {

// One macro quest of the quest book: its picture, its title and View, or the done mark once the
// quest is completed. View closes the book and opens the quest's description.
//
// The holder, when given, is held weakly: the entry adds itself to it once ready, and a holder gone
// by then is simply not reached.
class QuestBookTileShared : public vess::ui::UIComponentSprite {
public:
    using UserMacroQuest = std::shared_ptr<backend::VO::UserMacroQuestVO>;
    // The title keeps this much of the art's height free, in points.
    static constexpr double TITLE_HEIGHT_MARGIN = 15;

    QuestBookTileShared(ConstructionKey key, UserMacroQuest userMacroQuestVO,
                        const std::shared_ptr<platform::DisplayObjectContainer>& holder = nullptr);

    [[nodiscard]] const UserMacroQuest& userMacroQuestVO() const { return userMacroQuestVO_; }
    [[nodiscard]] std::string macroQuestKey() const;
    // The art and its parts; null before the art is in or where the art lacks them.
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& viewButton() const { return viewBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& doneMark() const { return doneMark_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleField() const { return title_; }
    [[nodiscard]] const std::shared_ptr<icons::QuestIconImage>& iconImage() const { return iconImage_; }
    [[nodiscard]] bool isCompleted() const;

    // Closes the book, then opens the quest's description (the tier-4 one for a tier-4 quest).
    virtual void onView();

    void setWidth(double value) override;
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void fitTitle();

    UserMacroQuest userMacroQuestVO_;
    std::weak_ptr<platform::DisplayObjectContainer> holder_;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::Sprite> viewBtn_;
    std::shared_ptr<platform::DisplayObject> divider_;
    std::shared_ptr<platform::DisplayObject> timeBanner_;
    std::shared_ptr<platform::Sprite> doneMark_;
    std::shared_ptr<r51core::ui::CustomTextField> title_;
    std::shared_ptr<icons::QuestIconImage> iconImage_;
    double maxTitleHeight_ = 0;
    bool viewed_ = false;
};

} // namespace vess::quests::ui::components
