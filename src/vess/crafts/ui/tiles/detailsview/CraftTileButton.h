#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Event;
class InteractiveObject;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}

namespace vess::crafts::ui::tiles::detailsview {

// A plain button of an ingredient tile: the authored clip made a button whose label is its child
// "label_tf", with no child taking the pointer and the tile's click handler on the clip. The clip
// stays a child of the tile's art; this holder only drives it.
class CraftTileButton : public vess::ui::SpriteHolder {
public:
    using ClickHandler = std::function<void(platform::Event&)>;

    // A missing clip gives a holder that drives nothing.
    CraftTileButton(ConstructionKey key, std::shared_ptr<platform::DisplayObject> clip, ClickHandler onClick);

    [[nodiscard]] bool visible() const;
    // The holder and the clip alike.
    void setVisible(bool value);
    // Greyed and deaf to taps; the visibility stays.
    void disable();
    // Enabling also shows the button.
    void enable();
    [[nodiscard]] bool enabled() const { return enabled_; }
    // Replaces the label when it differs, shrunk to the width the field had when the button was made.
    void setLabel(const std::string& text);
    // The same, the field sized from the left.
    void setLeftAlignedLabel(const std::string& text);
    [[nodiscard]] std::string label() const;
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& labelTf() const { return labelTf_; }
    [[nodiscard]] std::shared_ptr<platform::InteractiveObject> button() const;

    void dispose() override;

protected:
    void constructed() override;
    // Labels set by a subclass once the clip is a button.
    virtual void createUI() {}

private:
    void applyLabel(const std::string& text, bool leftAligned);

    ClickHandler onClick_;
    platform::ScopedListener click_;
    std::shared_ptr<r51core::ui::CustomTextField> labelTf_;
    double labelWidth_ = 0;
    bool enabled_ = true;
};

} // namespace vess::crafts::ui::tiles::detailsview
