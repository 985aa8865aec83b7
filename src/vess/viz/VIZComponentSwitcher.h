#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace platform {
class Sprite;
} // namespace platform

namespace vess::viz {

struct VIZStyles;

// The row of panel buttons that the shown panel carries: " 1 " to " 4 ", " COPY " and " X ".
class VIZComponentSwitcher {
public:
    static constexpr std::uint32_t switcherButtonBGColor = 0x0066FF;
    static constexpr std::uint32_t switcherButtonSelectedBGColor = 0x666666;

    VIZComponentSwitcher();

    void addButton(const std::string& label, std::function<void()> action, const VIZStyles& styles,
                   double scale, bool close = false);
    // Ignored out of range.
    void selectButton(int index);
    // Clicks the button after the current one; false when there is none.
    bool showNext();
    // Clicks the button before the current one; false at the first.
    bool showPrev();

    [[nodiscard]] int currentIndex() const { return current_; }
    [[nodiscard]] std::vector<std::string> labels() const;
    [[nodiscard]] std::uint32_t buttonColor(int index) const;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& display() const { return display_; }

private:
    struct Button {
        std::string label;
        std::shared_ptr<platform::Sprite> sprite;
        double width = 0;
        std::uint32_t color = switcherButtonBGColor;
        platform::ListenerHandle click;
    };
    void paint(Button& b, std::uint32_t color);
    void click(int index);

    std::shared_ptr<platform::Sprite> display_;
    std::vector<Button> buttons_;
    double nextX_ = 0;
    int current_ = 0;
};

} // namespace vess::viz
