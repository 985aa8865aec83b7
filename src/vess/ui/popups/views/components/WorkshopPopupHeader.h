#pragma once

#include <memory>

#include "vess/ui/popups/views/components/PopupHeaderBase.h"

namespace vess::ui::popups {

// The workshop's header: the supplies button on the left, the inventory button on the right and
// the crafting-slots sign in the middle, each shown on the pages that want it.
class WorkshopPopupHeader : public PopupHeaderBase {
public:
    explicit WorkshopPopupHeader(ConstructionKey key) : PopupHeaderBase(key) {}

    void update() override;
    void setSubView(const std::shared_ptr<PopupSubview>& view) override;
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& slotsSign() const { return slotsSign_; }
    void dispose() override;

protected:
    void createUI() override;
    [[nodiscard]] ButtonClass leftButtonClass() const override;
    [[nodiscard]] ButtonClass rightButtonClass() const override;
    void updateLayout() override;

    std::shared_ptr<platform::DisplayObject> slotsSign_;
};

} // namespace vess::ui::popups
