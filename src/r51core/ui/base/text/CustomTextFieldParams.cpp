/*
 * Lays a plain settings record over the default text settings, then fills in the font and scales
 * the size. The order matters, because the last two steps work on the result of the overlay.
 */
#include "r51core/ui/base/text/CustomTextFieldParams.h"

#include "platform/core/IntConversion.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/ui/base/text/CustomTextField.h"

namespace r51core::ui {

// Size and line spacing get their defaults here and not in the header, because the constants
// belong to CustomTextField, whose header includes this class's header.
CustomTextFieldParams::CustomTextFieldParams(const platform::amf::Value& obj,
                                             const std::string& defaultFontName, double scaleFactor)
    : textSize(CustomTextField::DEFAULT_SIZE), lineSpacing(CustomTextField::DEFAULT_LINE_SPACING) {
    // Anything but an object, such as a null value, leaves the defaults standing.
    if (obj.isObject()) {
        obj.forEachProperty([this](const std::string& key, const platform::amf::Value& v) {
            if (key == "textSize")
                textSize = v.asInt();
            else if (key == "textColor")
                textColor = v.asUint();
            else if (key == "textWeight")
                textWeight = v.asString();
            else if (key == "textAlignment")
                textAlignment = v.asString();
            else if (key == "outLine")
                outLine = v.asBool();
            else if (key == "lineSpacing")
                lineSpacing = v.asNumber();
            else if (key == "selectableText")
                selectableText = v.asBool();
            else if (key == "multilineText")
                multilineText = v.asBool();
            else if (key == "fontName")
                fontName = v.asString();
            else if (key == "wordWrapText")
                wordWrapText = v.asBool();
            else if (key == "autoSizeText")
                autoSizeText = v.asString();
            else
                R51::logger().log(R51LogLevel::LOG_LEVEL_DEBUG, "CustomTextFieldParams",
                                  "!!! unsupported text field param: " + key);
        });
    }
    // An empty font name in the record counts as none given.
    if (!defaultFontName.empty() && fontName.empty())
        fontName = defaultFontName;
    // Scales the default size as well as a given one: 14 at 1.5 becomes 21. Line spacing stays
    // unscaled.
    textSize = platform::toInt32(textSize * scaleFactor);
}

} // namespace r51core::ui
