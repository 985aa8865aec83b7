/*
 * Lays out a row of buttons from left to right and keeps track of the selected one. A click, by
 * mouse or through showNext and showPrev, only runs the button's action; the highlight and the
 * current index change in selectButton, so an action that switches panels has to lead there for
 * stepping to advance.
 */
#include "vess/viz/VIZComponentSwitcher.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "vess/viz/VIZStyles.h"

namespace vess::viz {

VIZComponentSwitcher::VIZComponentSwitcher() : display_(std::make_shared<platform::Sprite>()) {}

void VIZComponentSwitcher::addButton(const std::string& label, std::function<void()> action,
                                     const VIZStyles& styles, double scale, bool close) {
    // The first button fixes the left margin, as the scale is not known before.
    if (buttons_.empty()) {
        nextX_ = 50 * scale;
    }
    Button b;
    b.label = label;
    b.width = (label == " COPY " ? 200 : 50) * scale;
    b.sprite = std::make_shared<platform::Sprite>();
    b.sprite->setX(nextX_);
    auto field = std::make_shared<platform::TextField>();
    platform::TextFormat f =
        close ? styles.switcherButtonClose_text_format : styles.switcherButton_text_format;
    f.align = "center";
    field->setDefaultTextFormat(f);
    field->setSelectable(false);
    field->setWidth(b.width);
    field->setHeight(50 * scale);
    field->setText(label);
    b.sprite->addChild(field);
    b.sprite->setButtonMode(true);
    b.click = b.sprite->addEventListener(platform::MouseEvent::CLICK,
                                         [action = std::move(action)](platform::Event&) { action(); });
    // At scale 1 the first button stands at 50 and is 50 wide, so the second starts at 110.
    nextX_ += b.width + 10 * scale;
    display_->addChild(b.sprite);
    buttons_.push_back(std::move(b));
    // Paints the stored button, since b has been moved from by now.
    paint(buttons_.back(), switcherButtonBGColor);
}

void VIZComponentSwitcher::paint(Button& b, std::uint32_t color) {
    b.color = color;
    auto& g = *b.sprite->graphics();
    g.clear();
    g.beginFill(color);
    // The wide button is 200 across at scale 1, and a quarter of that gives it the same height of
    // 50 as the others.
    g.drawRect(0, 0, b.width, b.label == " COPY " ? b.width / 4 : b.width);
    g.endFill();
}

// Repaints every button first, so that just one carries the selected colour. The button's action
// is not run.
void VIZComponentSwitcher::selectButton(int index) {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) {
        return;
    }
    for (auto& b : buttons_) {
        paint(b, switcherButtonBGColor);
    }
    paint(buttons_[static_cast<std::size_t>(index)], switcherButtonSelectedBGColor);
    current_ = index;
}

// Has no range check of its own; showNext and showPrev check the index before they call it.
void VIZComponentSwitcher::click(int index) {
    buttons_[static_cast<std::size_t>(index)].sprite->dispatchEvent(
        platform::MouseEvent(platform::MouseEvent::CLICK));
}

bool VIZComponentSwitcher::showNext() {
    if (current_ + 1 >= static_cast<int>(buttons_.size())) {
        return false;
    }
    click(current_ + 1);
    return true;
}

bool VIZComponentSwitcher::showPrev() {
    if (current_ <= 0) {
        return false;
    }
    click(current_ - 1);
    return true;
}

std::vector<std::string> VIZComponentSwitcher::labels() const {
    std::vector<std::string> out;
    for (const auto& b : buttons_) {
        out.push_back(b.label);
    }
    return out;
}

// Unlike selectButton, this throws std::out_of_range for an index outside the row.
std::uint32_t VIZComponentSwitcher::buttonColor(int index) const {
    return buttons_.at(static_cast<std::size_t>(index)).color;
}

} // namespace vess::viz
