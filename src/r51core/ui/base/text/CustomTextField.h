#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/amf/Value.h"
#include "platform/text/TextField.h"
#include "r51core/ui/base/text/CustomTextFieldParams.h"
#include "r51core/ui/base/tooltips/TooltipContents.h"

namespace platform {
class Event;
}

namespace r51core::ui {

class BaseTooltip;

// The framework's text field: embedded fonts, text set through one HTML font tag, and made from
// arguments, from a parameter record or style, or in place of an authored field it replaces.
// A field keeps the face it was made with; the defaults set later apply to new fields only.
class CustomTextField : public platform::TextField {
public:
    static constexpr unsigned DEFAULT_SIZE = 14;
    static constexpr unsigned DEFAULT_LINE_SPACING = 5;
    static constexpr const char* FONT_HTML_OPEN_1 = "<font";
    static constexpr const char* FONT_HTML_OPEN_2 = ">";
    static constexpr const char* FONT_HTML_CLOSE = "</font>";
    static constexpr const char* FONT_FACE_OPEN = " face='";
    static constexpr const char* FONT_SIZE_OPEN = " size='";
    static constexpr const char* FONT_COLOR_OPEN = " color='";
    static constexpr const char* FONT_PROPERTY_CLOSE = "'";

    static void init(double scaleFactor = 1);
    static void setDefaultFonts(const std::string& fontReadable, const std::string& fontThemed);
    [[nodiscard]] static const std::string& fontReadable();
    [[nodiscard]] static const std::string& fontThemed();
    [[nodiscard]] static double scaleFactor();

    [[nodiscard]] static std::shared_ptr<CustomTextField>
    createTextField(const std::string& textString = "no text", int textSize = 14,
                    std::uint32_t textColor = 0x000000, const std::string& textWeight = "regular",
                    const std::string& textAlignment = "left", bool outLine = false, double lineSpacing = 5,
                    bool selectableText = false, bool multilineText = false, const std::string& fontName = "",
                    bool wordWrapText = false, const std::string& autoSizeText = "left",
                    bool embedFonts = true, bool autoScale = true);
    // A prepared record is used as it is (the scale argument plays no part then).
    [[nodiscard]] static std::shared_ptr<CustomTextField>
    createTextFieldParams(const std::string& textString, const CustomTextFieldParams& params);
    // A plain record (a style), or none, over the defaults with the themed font as default face.
    [[nodiscard]] static std::shared_ptr<CustomTextField>
    createTextFieldParams(const std::string& textString = "",
                          const platform::amf::Value& params = platform::amf::Value(),
                          double scaleFactor = 1);
    // A copy of an authored field in the framework's fonts, taking the authored field's place in
    // its parent when `replaceOriginal`. Null for a null field.
    [[nodiscard]] static std::shared_ptr<CustomTextField>
    createFromTextField(const std::shared_ptr<platform::TextField>& tf, const std::string& overrideFont = "",
                        bool replaceOriginal = true);

    CustomTextField();
    ~CustomTextField() override;

    // The text goes in as HTML, unescaped: callers escape outside text themselves.
    void setHTMLViaProperties(const std::string& myTextString = "no text", const std::string& face = "",
                              const std::string& color = "", const std::string& size = "");

    // Contents of a tooltip shown while the pointer is over the field (empty: none). Setting them
    // makes the field take the pointer.
    [[nodiscard]] const TooltipContents& tooltipContents() const { return tooltipContents_; }
    void setTooltipContents(const TooltipContents& contents);
    std::string arrowPos = "bottom";
    platform::amf::Value textParams;

    // The field makes its tooltip through the installed maker, as the toolkit's sprites do, so that
    // the hide request can name the tooltip it showed.
    void onRollOver(platform::Event& e);
    void onRollOut(platform::Event& e);

private:
    TooltipContents tooltipContents_ = TooltipContents("");
    std::shared_ptr<BaseTooltip> tooltip_;
};

} // namespace r51core::ui
