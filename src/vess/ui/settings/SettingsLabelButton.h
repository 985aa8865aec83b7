#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Sprite;
class TextField;
} // namespace platform

namespace vess::ui::settings {

// A settings button with a text label that shrinks to fit; every tap plays the toolkit's click
// sound and calls the click function.
class SettingsLabelButton : public UIComponentSprite {
public:
    using ClickFunction = std::function<void()>;

    SettingsLabelButton(ConstructionKey key, std::string title, ClickFunction onClick);

    [[nodiscard]] const std::string& title() const { return title_; }
    void setTitle(const std::string& value);
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& label() const { return label_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    std::string title_;
    ClickFunction onClick_;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::TextField> label_;
    platform::ScopedListener click_;
};

} // namespace vess::ui::settings
