#pragma once

#include <memory>

#include "platform/amf/Value.h"
#include "r51core/ui/base/align/Column.h"
#include "r51core/ui/base/tooltips/BaseTooltip.h"
#include "r51core/ui/base/tooltips/TooltipContents.h"

namespace vess::ui {

// A tooltip of texts and pictures in a centred column, without art: no background, an empty arrow.
class ColumnLayoutTooltip : public r51core::ui::BaseTooltip {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.tooltip::ColumnLayoutTooltip";
    static constexpr int SPACING = 4;

    ColumnLayoutTooltip(ConstructionKey key, int tooltipWidth = 50,
                        const platform::amf::Value& textParam = platform::amf::Value::null());

    // A text is one row; a list gives a row per text (as wide as the tooltip) and per display
    // object; any other contents add nothing.
    void populate(const r51core::ui::TooltipContents& content);
    [[nodiscard]] const std::shared_ptr<r51core::ui::Column>& column() const { return column_; }

protected:
    void adjustWidthHeight() override;

private:
    std::shared_ptr<r51core::ui::Column> column_;
    int width_;
};

} // namespace vess::ui
