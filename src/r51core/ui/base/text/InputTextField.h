#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/amf/Value.h"
#include "platform/display/Sprite.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/base/text/DefaultInputController.h"

namespace r51core::ui {

// An input field over optional normal and error backgrounds: the error background shows while the
// validity checker refuses the text.
class InputTextField : public platform::Sprite {
public:
    static constexpr const char* NUMBER_RESTRICTION = "0-9";
    static constexpr const char* LETTERS_NUMBERS_UNDERSCORE_RESTRICTION = "a-z0-9_";

    // Made through std::make_shared (the field's change listener reaches it weakly).
    [[nodiscard]] static std::shared_ptr<InputTextField>
    create(const std::string& str, std::function<void()> enterClickedFunc = nullptr,
           std::shared_ptr<platform::Sprite> normalBG = nullptr,
           std::shared_ptr<platform::Sprite> errorBG = nullptr,
           const platform::amf::Value& fontStyle = platform::amf::Value(),
           const std::string& restriction = NUMBER_RESTRICTION);

    InputTextField();

    std::shared_ptr<CustomTextField> tf;
    std::function<bool(const std::string&)> validityChecker;
    std::function<void(const std::string&, InputTextField&)> changeFunc;
    platform::amf::Value metadata = platform::amf::Value::object();
    [[nodiscard]] DefaultInputController* controller() const { return controller_.get(); }

    void setSize(double widthValue = 78, double heightValue = 34);
    // Without an event only the error look is refreshed.
    void onChange(platform::Event* e = nullptr);
    void onFieldChange(platform::Event& e) { onChange(&e); }

private:
    std::shared_ptr<platform::Sprite> normalBG_;
    std::shared_ptr<platform::Sprite> errorBG_;
    std::unique_ptr<DefaultInputController> controller_;
};

} // namespace r51core::ui
