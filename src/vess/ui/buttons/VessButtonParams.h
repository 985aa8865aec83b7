#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/amf/Value.h"
#include "r51core/ui/base/align/Box.h"
#include "r51core/ui/base/buttons/BasicButtonFunctionality.h"

namespace vess::ui {

// What a code-built button is made from. Built from a plain object with the record's keys (unknown
// keys are ignored); the display objects and the click function, which a plain object cannot
// carry, are set on the record afterwards.
class VessButtonParams {
public:
    using Contents = std::variant<std::monostate, std::string, std::vector<r51core::ui::Box::Entry>,
                                  std::shared_ptr<platform::DisplayObject>>;
    using SpritePtr = std::shared_ptr<platform::DisplayObject>;
    static constexpr const char* DEFAULT_FONT_STYLE = "generic_unspaced_label";

    // None counts as an empty object.
    explicit VessButtonParams(const platform::amf::Value& object = platform::amf::Value());

    Contents contents;
    std::int32_t fontSize = 16;
    std::int32_t wMargin = 8;
    std::int32_t hMargin = 2;
    std::int32_t padding = 4;
    SpritePtr bg;
    SpritePtr bg_over;
    SpritePtr bg_selected;
    SpritePtr bg_toggled;
    // Unset: true exactly when contents are given (decided when the button is made, so contents
    // set on the record after it was built count too).
    std::optional<bool> resize;
    std::string color = "purple";
    std::string style;
    r51core::ui::BasicButtonFunctionality::ClickFunc clickFunc;
    std::vector<platform::amf::Value> clickParams;
    std::int32_t maxTextWidth = -1;
    platform::amf::Value fontParams;
    std::string textAlignment = "left";
    bool enabled = true;

    [[nodiscard]] bool hasContents() const { return !std::holds_alternative<std::monostate>(contents); }
    [[nodiscard]] bool resolvedResize() const { return resize.value_or(hasContents()); }
};

} // namespace vess::ui
