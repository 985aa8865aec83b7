#pragma once

#include <memory>
#include <string>

namespace platform {
class Sprite;
class TextField;
} // namespace platform

namespace vess::viz {

class VIZManager;

// The base of the overlay's panels: a titled, translucent box the overlay moves and fades.
// A panel is owned by the overlay and keeps a plain reference back to it (the overlay lives as
// long as the process).
class VIZComponent {
public:
    explicit VIZComponent(VIZManager& viz, int switcherIndex);
    virtual ~VIZComponent();
    VIZComponent(const VIZComponent&) = delete;
    VIZComponent& operator=(const VIZComponent&) = delete;

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& display() const { return display_; }
    [[nodiscard]] double panelWidth() const { return width_; }
    [[nodiscard]] double panelHeight() const { return height_; }
    // The position of the panel's button when all four panels are enabled.
    [[nodiscard]] int switcherIndex() const { return switcherIndex_; }
    [[nodiscard]] const std::string& title() const { return title_; }

    // Wheel events on the field stop there, before the game's own listeners see them.
    static void keepWheelFromGame(platform::TextField& field);

protected:
    void initComponent(double width, double height, const std::string& title);
    // A wrapping text field over the panel below its title, added to the panel; after initComponent.
    [[nodiscard]] std::shared_ptr<platform::TextField> addTextArea();

    VIZManager& viz_;

private:
    std::shared_ptr<platform::Sprite> display_;
    std::shared_ptr<platform::TextField> titleField_;
    double width_ = 0;
    double height_ = 0;
    int switcherIndex_;
    std::string title_;
};

} // namespace vess::viz
