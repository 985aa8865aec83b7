/*
 * Builds text fields in three ways that all end in createTextField: from separate arguments, from
 * a settings record, or as a copy of an authored field. The default fonts and the scale factor
 * live in one process-wide record, read when a field is made, so init and setDefaultFonts have to
 * run before the fields that should use them. Each field can also show a tooltip:
 * setTooltipContents hooks up the roll-over and roll-out handlers, which ask for showing and
 * hiding through the global event manager and share the tooltip object between them.
 */
#include "r51core/ui/base/text/CustomTextField.h"

#include "platform/core/IntConversion.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "r51core/events/TooltipEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/TooltipManager.h"
#include "r51core/ui/R51UIFilters.h"
#include "r51core/ui/base/tooltips/BaseTooltip.h"
#include "r51core/ui/utils/FormatTextUtilities.h"

namespace r51core::ui {

namespace {

struct Statics {
    std::string fontReadable;
    std::string fontThemed;
    double scaleFactor = 1;
};

// The record is built on the first call, and the second static registers its reset exactly once
// along with it.
Statics& statics() {
    static Statics s;
    // The application sets the fonts when it is made, before its first start: a soft restart keeps them.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "r51core::ui::CustomTextField", [] { s = Statics(); }, platform::ProcessReset::Scope::Process);
    return s;
}

} // namespace

// Affects only fields made afterwards, since the scaled size is worked out once, at creation.
void CustomTextField::init(double scaleFactor) {
    statics().scaleFactor = scaleFactor;
}

void CustomTextField::setDefaultFonts(const std::string& fontReadable, const std::string& fontThemed) {
    statics().fontReadable = fontReadable;
    statics().fontThemed = fontThemed;
}

// The reference points into the shared record, so a later setDefaultFonts changes what a holder of
// it reads. createTextField therefore copies the face.
const std::string& CustomTextField::fontReadable() {
    return statics().fontReadable;
}
const std::string& CustomTextField::fontThemed() {
    return statics().fontThemed;
}
double CustomTextField::scaleFactor() {
    return statics().scaleFactor;
}

CustomTextField::CustomTextField() = default;
CustomTextField::~CustomTextField() = default;

std::shared_ptr<CustomTextField>
CustomTextField::createTextField(const std::string& textString, int textSize, std::uint32_t textColor,
                                 const std::string& textWeight, const std::string& textAlignment,
                                 bool outLine, double lineSpacing, bool selectableText, bool multilineText,
                                 const std::string& fontName, bool wordWrapText,
                                 const std::string& autoSizeText, bool embedFonts, bool autoScale) {
    // The result is a whole number: 15 at a scale of 1.5 gives 22.5 and becomes 22. Line spacing
    // is not scaled here, so callers that want it scaled do it themselves.
    if (autoScale)
        textSize = platform::toInt32(textSize * scaleFactor());
    std::string face = fontName.empty() ? fontThemed() : fontName;
    platform::TextFormat format =
        FormatTextUtilities::copyFormat(textColor, textSize, textAlignment, lineSpacing, face);

    auto field = std::make_shared<CustomTextField>();
    // The format is set as the default before the text goes in and applied again once the text is
    // there. The face is in both the format and the HTML tag.
    field->setDefaultTextFormat(format);
    field->setMultiline(multilineText);
    field->setWordWrap(wordWrapText);
    field->setHTMLViaProperties(textString, face);
    field->setTextFormat(format);
    field->setSelectable(selectableText);
    field->setEmbedFonts(embedFonts);
    // The weight is a heavier stroke of the same face, not the format's bold flag.
    field->setAntiAliasType("advanced");
    field->setSharpness(60);
    // Any weight other than the exact bold string gets the thinner stroke.
    field->setThickness(textWeight == CustomTextFieldParams::TEXT_WEIGHT_BOLD ? 200 : 120);
    field->setGridFitType("none");
    field->setAutoSize(autoSizeText);
    if (outLine)
        field->setFilters(R51UIFilters::OUTLINE());
    return field;
}

std::shared_ptr<CustomTextField> CustomTextField::createTextFieldParams(const std::string& textString,
                                                                        const CustomTextFieldParams& p) {
    // The size goes in unscaled because createTextField multiplies it by the global factor, while
    // the line spacing must be multiplied here. With a global factor of 2, size 14 and spacing 5
    // become 28 and 10.
    return createTextField(textString, p.textSize, p.textColor, p.textWeight, p.textAlignment, p.outLine,
                           p.lineSpacing * scaleFactor(), p.selectableText, p.multilineText, p.fontName,
                           p.wordWrapText, p.autoSizeText);
}

std::shared_ptr<CustomTextField> CustomTextField::createTextFieldParams(const std::string& textString,
                                                                        const platform::amf::Value& params,
                                                                        double scaleFactor) {
    // The argument hides the static function of the same name and scales only the record's size;
    // the global factor then comes on top. Size 20 with an argument of 0.5 and a global factor of
    // 2 goes to 10 and back to 20.
    return createTextFieldParams(textString, CustomTextFieldParams(params, fontThemed(), scaleFactor));
}

std::shared_ptr<CustomTextField>
CustomTextField::createFromTextField(const std::shared_ptr<platform::TextField>& tf,
                                     const std::string& overrideFont, bool replaceOriginal) {
    if (!tf)
        return nullptr;
    const bool hasOverride = !overrideFont.empty();
    const std::string& themed = fontThemed();
    // Position and size are read before the space below goes in, because a text change can resize
    // an auto-sizing field.
    const double x = tf->x();
    const double y = tf->y();
    const double w = tf->width();
    const double h = tf->height();
    // A format can be read only over some text; the authored field keeps the space.
    if (tf->text().empty())
        tf->setText(" ");
    platform::TextFormat format = tf->getTextFormat();

    std::string authoredFace = format.font.value_or("");
    std::string face;
    // The themed face wins when the authored font name contains it, even over an override. The
    // check for an empty themed name is needed because an empty string is found in every string
    // and would match all fields.
    if ((!themed.empty() && authoredFace.find(themed) != std::string::npos) ||
        (hasOverride && overrideFont == themed))
        face = themed;
    else if (hasOverride)
        face = overrideFont;
    else
        face = fontReadable();

    // Properties the format leaves unset fall back to size 14, black, regular, left and no
    // leading. The size is multiplied by the global factor, the leading is not. No outline is
    // asked for, since the authored filters are copied below.
    auto field = createTextField(tf->htmlText(), platform::toInt32(format.size.value_or(DEFAULT_SIZE)),
                                 format.color.value_or(0x000000),
                                 format.bold.value_or(false) ? CustomTextFieldParams::TEXT_WEIGHT_BOLD
                                                             : CustomTextFieldParams::TEXT_WEIGHT_REGULAR,
                                 format.align.value_or("left"), false, format.leading.value_or(0),
                                 tf->selectable(), tf->multiline(), face, tf->wordWrap(), tf->autoSize());
    field->setType(tf->type());
    field->setMaxChars(tf->maxChars());
    field->setSelectable(false);
    // The copy lets the pointer through until setTooltipContents turns this on again.
    field->setMouseEnabled(false);
    field->setFilters(tf->filters());
    field->setRotation(tf->rotation());
    // The authored geometry goes on after creation, replacing the size the new field took from its
    // text.
    field->setX(x);
    field->setY(y);
    field->setWidth(w);
    field->setHeight(h);
    field->setName(tf->name());

    // Inserting at the original's index pushes the original up by one, so removing it by pointer
    // leaves the copy in the same place: index 2 stays 2. Without a parent, or without
    // replacement, the copy is returned unattached.
    if (auto* parent = tf->parent(); parent != nullptr && replaceOriginal) {
        int index = parent->getChildIndex(tf.get());
        parent->addChildAt(field, index);
        parent->removeChild(tf.get());
    }
    return field;
}

void CustomTextField::setHTMLViaProperties(const std::string& myTextString, const std::string& face,
                                           const std::string& color, const std::string& size) {
    // Each attribute opens with its own space, so those with empty values can be left out in any
    // combination. A size of 12 alone adds just size='12'.
    std::string html = FONT_HTML_OPEN_1;
    if (!face.empty())
        html += std::string(FONT_FACE_OPEN) + face + FONT_PROPERTY_CLOSE;
    if (!color.empty())
        html += std::string(FONT_COLOR_OPEN) + color + FONT_PROPERTY_CLOSE;
    if (!size.empty())
        html += std::string(FONT_SIZE_OPEN) + size + FONT_PROPERTY_CLOSE;
    html += FONT_HTML_OPEN_2 + myTextString + FONT_HTML_CLOSE;
    setHtmlText(html);
}

// Sets arrowPos back to bottom, so a different arrow side must be assigned after this call. Empty
// contents still add the listeners, but the handlers then return at once.
void CustomTextField::setTooltipContents(const TooltipContents& contents) {
    tooltipContents_ = contents;
    arrowPos = "bottom";
    addEventListener(platform::MouseEvent::ROLL_OVER, this, &CustomTextField::onRollOver, false, 0, true);
    addEventListener(platform::MouseEvent::ROLL_OUT, this, &CustomTextField::onRollOut, false, 0, true);
    setMouseEnabled(true);
}

void CustomTextField::onRollOver(platform::Event&) {
    if (!tooltipContents_.present())
        return;
    // The field's x and y are in its parent's coordinates, so the parent converts them. At (10,
    // 20) in an unscaled parent placed at (100, 50), the corner becomes (110, 70).
    platform::Point corner(x(), y());
    if (parent() != nullptr)
        corner = parent()->localToGlobal(corner);
    platform::Rectangle rect(corner.x, corner.y, width(), height());
    // Without a maker the show function makes one, and the hide request cannot name it.
    tooltip_ = managers::TooltipManager::instance().getToolTipGivenParams(tooltipContents_, textParams);
    managers::GlobalEventManager::instance().dispatchEvent(events::TooltipEvent(
        events::TooltipEvent::SHOW_TOOLTIP, tooltipContents_, rect, arrowPos, tooltip_, textParams));
}

void CustomTextField::onRollOut(platform::Event&) {
    if (!tooltipContents_.present())
        return;
    // Hiding needs no rectangle; the tooltip kept from onRollOver says which one to hide, so it is
    // released only after the dispatch.
    managers::GlobalEventManager::instance().dispatchEvent(events::TooltipEvent(
        events::TooltipEvent::HIDE_TOOLTIP, tooltipContents_, std::nullopt, arrowPos, tooltip_, textParams));
    tooltip_.reset();
}

} // namespace r51core::ui
