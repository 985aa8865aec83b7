#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Rectangle.h"
#include "r51core/ui/base/text/CustomTextField.h"

namespace platform {
class DisplayObjectContainer;
class TextField;
} // namespace platform

namespace vess::ui {

// The game's text operations: framework fields in place of authored ones (keeping the authored
// scale, rescaling the authored filters), and fitting a text into its room by lowering the size
// step by step. Each fit returns whether it changed the size at least once.
//
// The fits measure without drawing, with the text field's own conventions (2-pixel gutters, a
// line's height includes its leading). The size is tested before each step, so the last step may
// go below the minimum by less than one step (9, step 2, minimum 8 ends at 7); a step larger than
// the size stops at 0.
class GameText {
public:
    using FieldPtr = std::shared_ptr<r51core::ui::CustomTextField>;

    // Whether the filters of a replaced field are rescaled.
    static bool readjustFilters;
    // The filter scale: the content scale factor over the UI scale factor, computed on first need
    // and kept (NaN until then).
    static double scaleFactor;

    // Null, and nothing changed, without a parent or name, or when the named child is no text field.
    [[nodiscard]] static FieldPtr createFromChild(platform::DisplayObjectContainer* parent,
                                                  const std::string& instanceName,
                                                  const std::optional<std::string>& text = std::nullopt,
                                                  const std::string& overrideFont = "",
                                                  bool replaceOriginal = true, bool preserveScale = true);
    // A framework field is returned as it is (its filters are not rescaled again).
    [[nodiscard]] static FieldPtr createFromTextField(const std::shared_ptr<platform::TextField>& tf,
                                                      const std::string& overrideFont = "",
                                                      bool replaceOriginal = true, bool preserveScale = true);
    static void adjustFilters(platform::TextField* textField, double scale);

    static bool shrinkTextSizeToWidth(platform::TextField& textField, double maxWidth,
                                      unsigned decrementBy = 2, unsigned minSize = 8,
                                      bool alignTextToBottomOfLine = false);
    // Measures the field's box, which follows the text only while the field auto-sizes.
    static bool shrinkTextSizeToHeight(platform::TextField& textField, double maxHeight,
                                       unsigned decrementBy = 2, unsigned minSize = 8);
    static bool shrinkTextSizeToTextHeight(platform::TextField& textField, double maxHeight,
                                           unsigned decrementBy = 2, unsigned minSize = 8,
                                           bool alignTextToBottomOfLine = false);
    static bool autoSizeHeight(platform::TextField& textField, unsigned decrementBy = 1,
                               unsigned minSize = 4);
    // Without bounds: the field's own box in its parent less 2 on every side.
    static bool shrinkHeightToRect(platform::TextField* textField,
                                   std::optional<platform::Rectangle> bounds = std::nullopt,
                                   unsigned align = 0,
                                   const std::optional<std::string>& autoSize = std::nullopt,
                                   unsigned decrementBy = 1, unsigned minSize = 4);
    // Without bounds: the field's own box in its parent, 4 narrower.
    static bool shrinkWidthToRect(platform::TextField* textField,
                                  std::optional<platform::Rectangle> bounds = std::nullopt,
                                  unsigned align = 0,
                                  const std::optional<std::string>& autoSize = std::nullopt,
                                  unsigned decrementBy = 1, unsigned minSize = 4);
    // The field's box to its text, then scaled, aspect kept, to the width of the bounds (its own
    // bounds in its parent without), and centred in them. `align` and `autoSize` play no part: the
    // centring is always the same.
    static void scaleWidthToRect(platform::TextField* textField,
                                 std::optional<platform::Rectangle> bounds = std::nullopt, unsigned align = 0,
                                 const std::optional<std::string>& autoSize = std::nullopt);
};

} // namespace vess::ui
