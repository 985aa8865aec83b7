#pragma once

#include <memory>
#include <optional>

#include "vess/ui/popups/FullScreenPopup.h"

namespace vess::ui::popups {

class PopupPageHolderView;

// The one shared full-screen page shell: a full-screen popup whose view is a page holder with back
// history. The view is made with the shell, so it starts loading at once and can be given pages
// before the shell is shown; it becomes the shell's display only when the shell renders, so until
// then the dim overlay shows the spinner.
class FullScreenPopupPageHolder : public FullScreenPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::FullScreenPopupPageHolder";

    // Without a view, a page holder view with title and close button.
    explicit FullScreenPopupPageHolder(ConstructionKey key,
                                       std::shared_ptr<PopupPageHolderView> displayBase = nullptr,
                                       const std::optional<CategoryList>& popupCategoryList = std::nullopt);

    [[nodiscard]] const std::shared_ptr<PopupPageHolderView>& view() const { return view_; }
    // The old view is taken off its parent, not disposed; a new one becomes the display.
    void setView(std::shared_ptr<PopupPageHolderView> value);

    void dispose() override;

protected:
    void render() override;

private:
    std::shared_ptr<PopupPageHolderView> view_;
};

} // namespace vess::ui::popups
