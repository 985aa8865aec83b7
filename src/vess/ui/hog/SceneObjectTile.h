#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "vess/ui/hog/BaseSceneObjectTile.h"

namespace platform {
class TextField;
}

namespace vess::ui::hog {

// The name tile of the object list: the object's title with an "x2"-style count, and while special
// the special clip's title and the tile clip's clock.
class SceneObjectTile : public BaseSceneObjectTile {
public:
    static constexpr const char* SPECIAL_TILE_APPEARED = "special_tile_appeared";

    // Announced on the global bus when a special tile appears before the special-object tutorial
    // was played; the tutorial points at `tile`.
    class SpecialTileAppearedEvent : public platform::EventBase<SpecialTileAppearedEvent> {
    public:
        explicit SpecialTileAppearedEvent(BaseSceneObjectTile* t)
            : EventBase(SPECIAL_TILE_APPEARED), tile(t) {}
        BaseSceneObjectTile* tile;
    };

    SceneObjectTile(ConstructionKey key, BaseObjectListLayOut* parent, audio::IAudioManager* audio = nullptr);

    [[nodiscard]] const std::shared_ptr<platform::TextField>& itemName() const { return itemNameTf_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& clock() const { return _clock; }
    // The plain label's text: the title, and " x<n>" for n objects of it.
    [[nodiscard]] std::string labelText() const;
    // The name field's size as authored, taken the first time it shows a text; 0 before.
    [[nodiscard]] double defaultFontSize() const { return _defaultFontSize; }

protected:
    void onAssetsArrived() override;
    void refreshUI() override;
    void showMainLayer() override;

private:
    // Each text starts again from the authored size, so a long title does not leave the next short
    // one small; the same text, or none, changes nothing.
    void setText(const std::string& text);

    std::shared_ptr<platform::TextField> itemNameTf_;
    double _defaultFontSize = 0;
    double defaultWidth_ = 0;
    std::string shownText_;
    std::shared_ptr<platform::DisplayObject> _clock;
};

} // namespace vess::ui::hog
