#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class DisplayObject;
class Sprite;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}

namespace vess::ui {

// A category's title bar: the label in the middle of the bar art with a side bar on each side, both
// as long as the room left of the text, so a longer label leaves shorter bars. The workshop's
// supplies page, the inventory and the credits page head their groups with it.
class CategoryTitle : public UIComponentSprite {
public:
    static constexpr const char* LABEL_FIELD = "label_tf";
    static constexpr const char* LEFT_BAR = "leftBar_mc";
    static constexpr const char* RIGHT_BAR = "rightBar_mc";

    // No label is the empty text.
    explicit CategoryTitle(ConstructionKey key, const std::optional<std::string>& label = std::nullopt);

    [[nodiscard]] const std::string& label() const { return label_; }
    // Shown at once when the art is in, else when it arrives.
    void setLabel(const std::optional<std::string>& value);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& labelField() const { return labelTf_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& leftBar() const { return leftBar_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& rightBar() const { return rightBar_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    virtual void createLabel();
    void updateLayout() override;

private:
    std::string label_;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<r51core::ui::CustomTextField> labelTf_;
    std::shared_ptr<platform::DisplayObject> leftBar_;
    std::shared_ptr<platform::DisplayObject> rightBar_;
};

} // namespace vess::ui
