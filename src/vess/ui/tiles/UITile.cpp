/*
 * Gives tiles their click handling and a build step that waits for both data and assets. Whichever
 * arrives second runs the build, which creates the display and then refreshes it; a flag set in
 * the base createUI stops a second build. Children added while bubbling is on get handlers that
 * re-send their pointer events from the tile, and these handlers are dropped when the child is
 * removed or the tile is disposed.
 */
#include "vess/ui/tiles/UITile.h"

#include "platform/display/MouseEvent.h"
#include "vess/events/UITileEvent.h"

namespace vess::ui {

UITile::UITile(ConstructionKey key) : BaseNavTile(key) {
    tileWidth_ = UI_TILE_SIZE;
    tileHeight_ = UI_TILE_SIZE;
    setMouseChildren(false);
    setMouseEnabled(true);
    clickListener_ =
        addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { onMouseClick(e); });
}

void UITile::render(const platform::amf::Value& data) {
    setData(data);
}

// Once the UI is built, new data is only stored here; this call neither rebuilds nor refreshes the
// tile.
void UITile::setData(const platform::amf::Value& value) {
    data_ = value;
    hasData_ = true;
    if (isAllReady() && !uiCreated_) {
        buildOnce();
    }
}

void UITile::onAssetsArrived() {
    if (hasData_ && !uiCreated_) {
        buildOnce();
    }
    BaseNavTile::onAssetsArrived();
}

void UITile::buildOnce() {
    createUI();
    refresh();
}

void UITile::createUI() {
    // An override that skips this base step leaves the flag false, and the next data or asset
    // arrival would build the UI again.
    uiCreated_ = true;
}

void UITile::onMouseClick(platform::Event&) {}

void UITile::highlight(bool val) {
    isHighlighted_ = val;
    if (val && parentSheet() != nullptr) {
        auto self = std::dynamic_pointer_cast<ITile>(shared_from_this());
        parentSheet()->dispatchEvent(events::UITileEvent(events::UITileEvent::EVENT_TILE_SELECTED, self));
    }
}

void UITile::doActionAddChild(const std::shared_ptr<platform::DisplayObject>& child) {
    // The flag is read only at the moment of adding, so it must be set before the children go in;
    // changing it later does not affect children already added.
    if (mouseChildrenBubble && child) {
        auto& handlers = bubbling_[child.get()];
        for (const char* type : {platform::MouseEvent::CLICK, platform::MouseEvent::MOUSE_DOWN,
                                 platform::MouseEvent::RELEASE_OUTSIDE}) {
            handlers.emplace_back(child->addEventListener(type, [this](platform::Event& e) {
                auto copy = e.clone();
                dispatchEvent(*copy);
            }));
        }
    }
    BaseNavTile::doActionAddChild(child);
}

void UITile::doActionRemoveChild(const std::shared_ptr<platform::DisplayObject>& child) {
    if (child) {
        bubbling_.erase(child.get());
    }
    BaseNavTile::doActionRemoveChild(child);
}

void UITile::dispose() {
    if (isDisposed()) {
        return;
    }
    BaseNavTile::dispose();
    bubbling_.clear();
    clickListener_ = {};
    data_ = platform::amf::Value();
    hasData_ = false;
}

} // namespace vess::ui
