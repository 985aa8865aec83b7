/*
 * Adds an editable line to the alert box. The constructor passes the prompt on as the alert's
 * message, and when the art arrives the bottom of that message area is given over to the field.
 * The popup reads the result through typed().
 */
#include "vess/ui/popups/TextInputDialogView.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/display/Stage.h"

namespace vess::ui::popups {

namespace {
constexpr double FIELD_HEIGHT = 34;
constexpr double FIELD_GAP = 8;
} // namespace

TextInputDialogView::TextInputDialogView(ConstructionKey key, std::optional<std::string> title,
                                         std::string prompt, std::string okayLabel,
                                         ClickFunction onButtonClickedCB)
    : AlertView(key, std::move(title), std::move(prompt), std::vector<std::string>{std::move(okayLabel)}, "",
                std::move(onButtonClickedCB), true) {}

void TextInputDialogView::onAssetsArrived() {
    AlertView::onAssetsArrived();
    const auto& body = bodyTf();
    const auto& art = templateSprite();
    // Without the message text or the art there is nowhere to put the field; field_ stays null and
    // typed() returns an empty string.
    if (!body || !art) {
        return;
    }
    field_ = r51core::ui::InputTextField::create("", nullptr);
    field_->setName(FIELD_NAME);
    // Any text: checking what was typed is the caller's.
    field_->tf->setRestrict(std::nullopt);
    field_->setX(body->x());
    // Uses the body's full height, so it must run before the body is shrunk below. A body at y 100
    // and 120 high puts the field at 186 and is then cut to 78, ending at 178, 8 above the field.
    field_->setY(body->y() + body->height() - FIELD_HEIGHT);
    field_->setSize(body->width(), FIELD_HEIGHT);
    field_->tf->setBorder(true);
    field_->tf->setBackground(true);
    art->addChild(field_);
    // The prompt sits above the line, which takes the bottom of the message area.
    body->setHeight(std::max(0.0, body->height() - FIELD_HEIGHT - FIELD_GAP));
    if (auto* stage = field_->stage()) {
        stage->setFocus(field_->tf);
    }
}

std::string TextInputDialogView::typed() const {
    return field_ ? field_->tf->text() : std::string();
}

} // namespace vess::ui::popups
