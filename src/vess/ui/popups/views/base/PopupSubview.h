#pragma once

#include <memory>
#include <string>

#include "platform/display/Rectangle.h"
#include "vess/ui/base/UIComponentSprite.h"
#include "vess/ui/base/WidgetClass.h"
#include "vess/ui/popups/history/PageData.h"

namespace vess::ui::popups {

class PopupHeaderBase;
class PopupPageHolderView;

using HeaderClass = WidgetClass<PopupHeaderBase>;

// A page shown inside the page holder: a localised title, page data, a page rectangle, the header
// it wants, and a link to the holder that shows it.
class PopupSubview : public UIComponentSprite {
public:
    explicit PopupSubview(ConstructionKey key);

    // The text of the title key in its group.
    [[nodiscard]] virtual std::string getTitle() const;
    // The description key is not kept.
    void setTextKeysI18(const std::string& i18Title = "", const std::string& i18Description = "");

    [[nodiscard]] std::shared_ptr<PopupPageHolderView> parentHolder() const { return parentHolder_.lock(); }
    // A holder given registers onParentAssetsArrived as one of its completion callbacks (at once
    // when it is ready), so a page linked twice to a loading holder hears it twice. Null only
    // forgets the holder.
    virtual void setParentHolder(const std::shared_ptr<PopupPageHolderView>& holder);
    // The holder's paper and background.
    void setParentHolderBgVisible(bool value);

    [[nodiscard]] const vess::ui::popups::history::PageData& data() const { return data_; }
    // Every set refreshes the page.
    void setData(vess::ui::popups::history::PageData value);

    [[nodiscard]] const platform::Rectangle& viewBounds() const { return viewBounds_; }
    // The view bounds in the page's own coordinates: the holder gives them in its coordinates and
    // stands the page at their top, so a part aligned to the bounds as given lands that far lower.
    [[nodiscard]] platform::Rectangle localViewBounds() const;
    virtual void setViewBounds(const platform::Rectangle& value);

    // The header the page wants in its holder.
    [[nodiscard]] virtual HeaderClass getHeaderClass() const;

    void dispose() override;

    // Pages may set it; the framework does not read it.
    bool allowCaching = true;

protected:
    virtual void refresh() {}
    virtual void onParentAssetsArrived() {}

    // Stands for a holder the page has not been shown in yet (the newspaper's and theatre's pages).
    std::weak_ptr<PopupPageHolderView> parentHolder_;
    std::shared_ptr<PopupPageHolderView> ownHolder_;
    std::string i18Title_;
    std::string i18Group_;
    vess::ui::popups::history::PageData data_;
    platform::Rectangle viewBounds_;
};

} // namespace vess::ui::popups
