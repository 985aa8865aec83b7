/*
 * Holds a list of item amounts and an optional key for a row container: a new list replaces the
 * old one whole, and `items()` returns it unfiltered, whether `keyToIgnore` is set or not.
 */
#pragma once
// Stand-in until the rewards bar lands on its own branch.

#include <optional>
#include <string>

#include "vess/ui/layout/LayoutContainer.h"
#include "vess/util/common/ItemAmount.h"

namespace vess::crafts::ui::components {

class RewardsBar : public vess::ui::RowContainer {
public:
    explicit RewardsBar(ConstructionKey key) : RowContainer(key) {}
    void setItems(vess::util::common::ItemAmount::List items) { items_ = std::move(items); }
    [[nodiscard]] const vess::util::common::ItemAmount::List& items() const { return items_; }
    std::optional<std::string> keyToIgnore;

private:
    vess::util::common::ItemAmount::List items_;
};

} // namespace vess::crafts::ui::components
