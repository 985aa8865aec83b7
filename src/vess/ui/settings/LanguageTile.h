#pragma once

#include <memory>
#include <string>

#include "vess/ui/tiles/UITile.h"

namespace platform {
class Sprite;
}
namespace r51core::ui {
class CustomTextField;
}

namespace vess::ui::settings {

// One offered language: its name in capitals, in a font of its own script, and a tick on the
// language the game runs in or the player chose. The ticked tile is the only opaque one and takes
// no taps.
class LanguageTile : public UITile {
public:
    static constexpr double UNTICKED_ALPHA = 0.6;

    explicit LanguageTile(ConstructionKey key);

    [[nodiscard]] const std::string& locale() const { return locale_; }
    [[nodiscard]] bool checkmark() const;
    void setCheckmark(bool value);
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& nameField() const {
        return nameField_;
    }

    // The font a language's name is drawn in: the CJK face of its script, else the game's font for
    // the locale.
    [[nodiscard]] static std::string fontForLocale(const std::string& locale);

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;
    void onMouseClick(platform::Event& event) override;

private:
    std::string locale_;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::DisplayObject> tick_;
    std::shared_ptr<r51core::ui::CustomTextField> nameField_;
};

} // namespace vess::ui::settings
