/*
 * Assembles an editable field with its backgrounds and a controller for the Enter key. Each text
 * change runs through onFieldChange to onChange, which updates the error background and then tells
 * changeFunc.
 */
#include "r51core/ui/base/text/InputTextField.h"

#include "platform/core/Event.h"

namespace r51core::ui {

InputTextField::InputTextField() = default;

std::shared_ptr<InputTextField>
InputTextField::create(const std::string& str, std::function<void()> enterClickedFunc,
                       std::shared_ptr<platform::Sprite> normalBG, std::shared_ptr<platform::Sprite> errorBG,
                       const platform::amf::Value& fontStyle, const std::string& restriction) {
    auto self = std::make_shared<InputTextField>();
    self->normalBG_ = std::move(normalBG);
    self->errorBG_ = std::move(errorBG);
    // Children are added from back to front: normal background, error background, then the field
    // on top.
    if (self->normalBG_)
        self->addChild(self->normalBG_);
    if (self->errorBG_) {
        self->addChild(self->errorBG_);
        self->errorBG_->setVisible(false);
    }
    self->tf = CustomTextField::createTextFieldParams(str, fontStyle);
    self->tf->setType("input");
    self->tf->setRestrict(restriction);
    self->tf->addEventListener(platform::Event::CHANGE, self.get(), &InputTextField::onFieldChange, false, 0,
                               true);
    self->addChild(self->tf);
    // No placeholder is used, so the given text stays as it is on focus.
    self->controller_ = std::make_unique<DefaultInputController>(self->tf, DefaultInputController::NO_DEFAULT,
                                                                 std::move(enterClickedFunc));
    self->setSize();
    return self;
}

void InputTextField::setSize(double widthValue, double heightValue) {
    tf->setWidth(widthValue);
    tf->setHeight(heightValue);
    for (auto* bg : {normalBG_.get(), errorBG_.get()}) {
        if (bg == nullptr)
            continue;
        // The field's own values are read back, so the backgrounds follow the size it really took.
        bg->setY(tf->y());
        bg->setWidth(tf->width());
        bg->setHeight(tf->height());
    }
}

// The checker is assigned after create, so the starting text is unchecked until the first change
// or a direct call. Without a checker the error background keeps its state.
void InputTextField::onChange(platform::Event* e) {
    if (validityChecker && errorBG_)
        errorBG_->setVisible(!validityChecker(tf->text()));
    if (e != nullptr && changeFunc)
        changeFunc(tf->text(), *this);
}

} // namespace r51core::ui
