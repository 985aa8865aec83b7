#pragma once

#include <memory>
#include <string>

#include "vess/ui/popups/history/PageData.h"

namespace vess::ui::popups {

class PopupSubview;

// The page data of the workshop pages: the feature's page kind, a type and a value.
class PopupViewData : public vess::ui::popups::history::PageRecord {
public:
    explicit PopupViewData(std::string viewType_ = "", std::string type_ = "",
                           vess::ui::popups::history::PageData data_ = {})
        : viewType(std::move(viewType_)), type(std::move(type_)), data(std::move(data_)) {}

    // Equal page kind, type and data (the data compared without its own record comparison); the
    // page instance is not compared.
    [[nodiscard]] bool equals(const vess::ui::popups::history::PageRecord& other) const override;

    std::string viewType;
    std::string type;
    vess::ui::popups::history::PageData data;
    std::weak_ptr<PopupSubview> view;
};

} // namespace vess::ui::popups
