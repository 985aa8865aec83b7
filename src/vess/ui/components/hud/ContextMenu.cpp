#include "vess/ui/components/hud/ContextMenu.h"

#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"

namespace vess::ui::components::hud {

ContextMenu::ContextMenu(ConstructionKey key, std::vector<backend::seams::ContextMenuTile> tiles)
    : RowContainer(key), tiles_(std::move(tiles)) {
    setSpacing(10);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        auto box = std::make_shared<platform::Sprite>();
        box->graphics()->beginFill(0xF0E6C8, 0.95);
        box->graphics()->drawRoundRect(0, 0, 120, 150, 16, 16);
        box->graphics()->endFill();
        addChild(box);
    }
}

} // namespace vess::ui::components::hud
