#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/crafts/ui/components/CraftTileButtonAsset.h"

namespace platform {
class Event;
}
namespace r51core::ui {
class CustomTextField;
}

namespace vess::crafts::ui::components {

// A craft button with a label ("label_tf") and a tooltip, both set by its owner; a click calls the
// owner's `onClickedCB`.
class BasicCraftButton : public CraftTileButtonAsset {
public:
    using CraftTileButtonAsset::CraftTileButtonAsset;

    // Only a changed text is written; then the font shrinks two points at a time, down to 8, until
    // the text fits the width the field had before.
    void setLabel(const std::string& text);
    // The same, with the field sized from the left before shrinking.
    void setLeftAlignedLabel(const std::string& text);
    // An empty text registers none.
    void setTooltipText(const std::string& text);
    [[nodiscard]] const std::string& tooltipText() const { return tooltip_; }
    [[nodiscard]] std::string label() const;
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& tf() const { return tf_; }

    std::function<void()> onClickedCB;
    bool isForUpgrade = false;

    void dispose() override;

protected:
    void createUI() override;
    virtual void onClicked(platform::Event& event);

    std::shared_ptr<r51core::ui::CustomTextField> tf_;

private:
    void writeLabel(const std::string& text, bool leftAligned);

    std::string tooltip_;
};

} // namespace vess::crafts::ui::components
