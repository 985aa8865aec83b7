/*
 * Lays out text and display objects as rows of a column and sizes the tooltip around them.
 * Populating clears the old rows, adds the new ones, aligns them, fits the display to the column
 * and then centres the column in it. The order matters, because each step uses the sizes left by
 * the one before.
 */
#include "vess/ui/tooltip/ColumnLayoutTooltip.h"

#include <cmath>

#include "platform/core/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/utils/ClipUtils.h"
#include "vess/ui/consts/FontStyles.h"

namespace vess::ui {

namespace {

// The initializer runs at static initialization, so the class is registered by its qualified name
// without an explicit call.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<ColumnLayoutTooltip>(
        ColumnLayoutTooltip::QUALIFIED_NAME, {});
    return true;
}();

} // namespace

ColumnLayoutTooltip::ColumnLayoutTooltip(ConstructionKey key, int tooltipWidth,
                                         const platform::amf::Value& textParam)
    : BaseTooltip(key),
      column_(std::make_shared<r51core::ui::Column>(SPACING, r51core::ui::Box::ALIGN_CENTER)),
      width_(tooltipWidth) {
    column_->setWidth(tooltipWidth);
    // Parameters that are not an object, such as the default null, select the multiline tooltip
    // style.
    column_->setFontParams(textParam.isObject() ? textParam
                                                : FontStyles::getStyle(FontStyles::TOOLTIP_MULTILINE_LABEL));
    addChild(column_);
}

void ColumnLayoutTooltip::populate(const r51core::ui::TooltipContents& content) {
    column_->removeChildren();
    // The column's running position is reset along with its children, so the new rows do not start
    // below the removed ones.
    column_->currentPos = 0;
    if (content.isText()) {
        column_->addChild(
            r51core::ui::CustomTextField::createTextFieldParams(content.text(), column_->fontParams()));
    } else if (content.kind() == r51core::ui::TooltipContents::Kind::List) {
        std::vector<r51core::ui::Box::Entry> entries;
        for (const auto& item : content.items()) {
            if (const auto* text = std::get_if<std::string>(&item))
                entries.emplace_back(*text);
            else
                entries.emplace_back(std::get<std::shared_ptr<platform::DisplayObject>>(item));
        }
        column_->parseArray(entries, width_);
    }
    column_->alignChildren();
    adjustWidthHeight();
    r51core::ui::ClipUtils::centerXandYToParent(*column_);
}

void ColumnLayoutTooltip::adjustWidthHeight() {
    const auto& d = display();
    if (!d)
        return;
    // Adding 0.5 before the floor rounds to the nearest whole number: a column 50 wide gives 78,
    // and a height of 20.4 gives 32.
    d->setWidth(std::floor(column_->width() + 28 + 0.5));
    d->setHeight(std::floor(column_->height() + 12 + 0.5));
}

} // namespace vess::ui
