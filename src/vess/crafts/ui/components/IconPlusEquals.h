#pragma once

#include <memory>
#include <string>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Sprite;
}

namespace vess::crafts::ui::components {

// The plus or equals sign between the tiles of a details page's row, drawn from a cached bitmap of
// its art. Any other type shows nothing.
class IconPlusEquals : public vess::ui::UIComponentSprite {
public:
    static constexpr const char* TYPE_PLUS = "plus";
    static constexpr const char* TYPE_EQUALS = "equals";

    explicit IconPlusEquals(ConstructionKey key, std::string type = TYPE_PLUS);

    [[nodiscard]] const std::string& type() const { return type_; }
    // Null until the art has arrived, and for an unknown type.
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& icon() const { return icon_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    std::string type_;
    std::shared_ptr<platform::Sprite> icon_;
};

} // namespace vess::crafts::ui::components
