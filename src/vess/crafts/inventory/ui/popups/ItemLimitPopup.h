#pragma once

#include <memory>
#include <string>

#include "vess/ui/popups/AlertPopup.h"

namespace backend::VO {
class MaterialTypeVO;
}

namespace vess::crafts::inventory::ui {

// The craft was refused: its first output is at its limit in the inventory. An energy item's
// button leads to the trading post's energy list; every other button only closes. A key that names
// no material reads the English fallback texts.
class ItemLimitPopup : public vess::ui::popups::AlertPopup {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.crafts.inventory.ui.popups::ItemLimitPopup";
    static constexpr const char* TEXT_GROUP = "crafting";
    static constexpr const char* UNKNOWN_TITLE = "Unknown Item";
    static constexpr const char* UNKNOWN_MESSAGE = "Could not find item: ";
    static constexpr const char* CLOSE_LABEL = "Close";

    ItemLimitPopup(ConstructionKey key, std::string materialKey);

    [[nodiscard]] const std::string& materialKey() const { return materialKey_; }
    [[nodiscard]] const std::string& iconURL() const { return iconURL_; }
    // The button's action, as a tap on it runs it.
    void pressButton() { onButtonClicked(0); }
    // Queues one as an independent popup; nothing before the popup queue is set up.
    static void show(const std::string& materialKey);

    void dispose() override;

protected:
    void onButtonClicked(int index) override;

private:
    std::string materialKey_;
    std::shared_ptr<backend::VO::MaterialTypeVO> material_;
};

} // namespace vess::crafts::inventory::ui
