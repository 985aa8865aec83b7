#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/popups/views/base/FullScreenPopupView.h"

namespace backend::VO {
class IslandTypeVO;
}
namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}
namespace vess::ui::popups {
class PopupCloseButton;
}
namespace vess::quests::ui::components {
class QuestBookIconColumn;
class QuestTileList;
} // namespace vess::quests::ui::components

namespace vess::quests::ui::popups {

// The quest book's page: the book art with its title and close button, the kingdom column on the
// left and the selected kingdom's macro quests on the right. It reads the quests when it is filled
// and when the selection changes, never in between.
//
// Art that lacks a named part leaves that part out; the book still opens and closes.
class QuestBookViewShared : public vess::ui::popups::FullScreenPopupView {
public:
    using Island = std::shared_ptr<backend::VO::IslandTypeVO>;

    explicit QuestBookViewShared(ConstructionKey key);

    [[nodiscard]] const std::shared_ptr<components::QuestBookIconColumn>& iconColumn() const {
        return column_;
    }
    [[nodiscard]] const std::shared_ptr<components::QuestTileList>& questList() const { return questList_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& bookArt() const { return art_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::popups::PopupCloseButton>& bookCloseButton() const {
        return bookCloseBtn_;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& bookTitleField() const {
        return bookTitleTf_;
    }
    // True once the column has been filled.
    [[nodiscard]] bool populated() const { return populated_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    // Fits the art to the screen; the shared page leaves it as drawn.
    virtual void scaleAssets() {}
    virtual void onIconsLoaded() {}
    virtual void onSelectionChanged(platform::Event& event);
    virtual void refreshQuestList(const Island& islandTypeVO);

    // The art's named child; null when the art or the child is missing.
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> part(const char* name) const;

    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::DisplayObject> listBg_;
    std::shared_ptr<platform::DisplayObject> leftColumn_;
    std::shared_ptr<components::QuestBookIconColumn> column_;
    std::shared_ptr<components::QuestTileList> questList_;
    std::shared_ptr<vess::ui::popups::PopupCloseButton> bookCloseBtn_;
    std::shared_ptr<platform::DisplayObject> bookTitle_;
    std::shared_ptr<r51core::ui::CustomTextField> bookTitleTf_;

private:
    void populateColumn();

    platform::ScopedListener change_;
    bool populated_ = false;
};

} // namespace vess::quests::ui::popups
