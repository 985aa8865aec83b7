#pragma once

#include <memory>

#include "vess/ui/tiles/UITile.h"

namespace platform {
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
} // namespace platform

namespace vess::quests::ui::components {

// The base of one tile of a quest chain's tiled progress strip (the tier-4 and revisit kinds make
// the real ones): its art's seven parts, all hidden, and the tile's place in the chain. It takes no
// taps until a kind turns them on.
class TiledQuestDecriptionTile : public vess::ui::UITile {
public:
    explicit TiledQuestDecriptionTile(ConstructionKey key);

    // The art's width; 0 before the art arrives.
    [[nodiscard]] double getTileWidth() const;
    [[nodiscard]] int questIndex() const { return _questIndex; }

    // --- the parts, null before the art (or when it lacks them)
    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& imageHolder() const {
        return image_holder;
    }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& revisitItem() const {
        return revisit_item;
    }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& nextBigCircle() const {
        return next_big_circle;
    }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& nextNext() const { return next_next; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& initialStateInner() const {
        return initial_state_inner;
    }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& initialStateEdge() const {
        return initial_state_edge;
    }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;
    virtual void customizeTile() {}
    virtual void loadQuestItemImage() {}
    virtual void onImageLoaded(const std::shared_ptr<platform::Bitmap>& bmp) { static_cast<void>(bmp); }
    void onMouseClick(platform::Event& e) override { static_cast<void>(e); }

    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::DisplayObjectContainer> image_holder;
    std::shared_ptr<platform::DisplayObjectContainer> revisit_item;
    std::shared_ptr<platform::DisplayObjectContainer> revisitImageHolder_;
    std::shared_ptr<platform::DisplayObject> next_big_circle;
    std::shared_ptr<platform::DisplayObject> next_next;
    std::shared_ptr<platform::MovieClip> initial_state_inner;
    std::shared_ptr<platform::MovieClip> initial_state_edge;
    int _questIndex = 0;
};

} // namespace vess::quests::ui::components
