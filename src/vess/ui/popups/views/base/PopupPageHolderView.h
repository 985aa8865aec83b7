#pragma once

#include <memory>

#include "platform/display/Rectangle.h"
#include "r51core/ui/base/align/Padding.h"
#include "vess/ui/popups/history/PopupHistoryManager.h"
#include "vess/ui/popups/views/base/FullScreenPopupView.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::ui::popups {

class PopupHeaderBase;

// The view of the full-screen page shell: background, title, close button, a paper sheet and a
// header bar, inside which one page is shown at a time. Every page shown is recorded in a back
// history, which the header's back button (and the device back key) walks back.
class PopupPageHolderView : public FullScreenPopupView {
public:
    using SubviewPtr = std::shared_ptr<PopupSubview>;
    using SubviewClass = vess::ui::popups::history::SubviewClass;

    static constexpr const char* NULL_CLASS_ERROR = "subViewClass must not be null";
    static constexpr const char* PAPER_CHILD = "clip_mc";
    // The close button's instance name, by which a script taps it.
    static constexpr const char* CLOSE_BUTTON_NAME = "close_btn";

    explicit PopupPageHolderView(ConstructionKey key, bool showTitle = true, bool showCloseButton = true);

    // Shows a page instance (a disposed one counts as none); returns it.
    SubviewPtr showSubView(const SubviewPtr& subView, bool disposeOld = false, bool allowHistory = true);
    // A live page of the class with equal data in the history is shown again (and recorded again);
    // otherwise a new page of the class gets the data and is shown. Throws without a class.
    SubviewPtr showSubViewByClass(const SubviewClass& subViewClass, vess::ui::popups::history::PageData viewData = {},
                                  bool disposeOld = false, bool allowHistory = true);
    template <class T>
    SubviewPtr showSubViewByClass(vess::ui::popups::history::PageData viewData = {}, bool disposeOld = false,
                                  bool allowHistory = true) {
        return showSubViewByClass(SubviewClass::of<T>(), std::move(viewData), disposeOld, allowHistory);
    }
    // Goes back: the page left is disposed and the history is not recorded again.
    void showLastView(bool excludeCurrent = true);
    // The entry to go back to, the current one dropped first when `excludeCurrent`.
    [[nodiscard]] vess::ui::popups::history::PopupHistoryManager::ItemPtr getLastSubview(bool excludeCurrent = true);

    [[nodiscard]] const SubviewPtr& subView() const { return pageView_; }
    [[nodiscard]] const std::shared_ptr<PopupHeaderBase>& header() const { return header_; }
    // The old header is disposed; the new one serves this history and goes on top.
    void setHeader(const std::shared_ptr<PopupHeaderBase>& value);
    [[nodiscard]] const HeaderClass& headerClass() const { return headerClass_; }
    // Another class builds a new header of it (the plain header for null).
    void setHeaderClass(const HeaderClass& value);
    [[nodiscard]] const std::shared_ptr<vess::ui::popups::history::PopupHistoryManager>& historyManager() const {
        return historyManager_;
    }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& paper() const { return paperBG_; }
    [[nodiscard]] const platform::Rectangle& pageViewBounds() const { return pageViewBounds_; }

    void showPaper(bool value);
    void alignTitle(std::uint32_t alignVal, const r51core::ui::Padding& paddingVal);

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    void createCloseButton() override;

    [[nodiscard]] virtual platform::Rectangle calculateSubViewArea() const;
    virtual void updateSubViewSize();
    virtual void addToHistory(const SubviewPtr& view, const vess::ui::popups::history::PageData& viewData = {},
                              const SubviewClass& subViewClass = {});

    [[nodiscard]] double paperMargin() const { return 15 * scaleFactor; }

    SubviewPtr pageView_;
    std::shared_ptr<platform::DisplayObject> paperBG_;
    std::shared_ptr<PopupHeaderBase> header_;
    HeaderClass headerClass_;
    std::shared_ptr<vess::ui::popups::history::PopupHistoryManager> historyManager_;
    platform::Rectangle pageViewBounds_;
};

} // namespace vess::ui::popups
