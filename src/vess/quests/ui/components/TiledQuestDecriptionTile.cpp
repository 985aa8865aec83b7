/*
 * Loads the art of one tile, finds its named parts and hides them, so that a derived kind starts
 * from a bare tile and shows only what it needs. createUI reads the tile's index from its data,
 * binds the parts and then calls customizeTile, before the base class finishes its own setup. A
 * part that the art lacks stays null.
 */
#include "vess/quests/ui/components/TiledQuestDecriptionTile.h"

#include <cmath>

#include "platform/display/MovieClip.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::quests::ui::components {

namespace {
// A null parent, a missing child and a child of another type all give null, so lookups can be
// chained without checks between them.
template <class T> std::shared_ptr<T> part(const platform::DisplayObjectContainer* parent, const char* name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}

void hide(const std::shared_ptr<platform::DisplayObject>& object) {
    if (object) {
        object->setVisible(false);
    }
}
} // namespace

TiledQuestDecriptionTile::TiledQuestDecriptionTile(ConstructionKey key) : UITile(key) {
    // A derived kind that wants taps has to turn these settings back on itself.
    setButtonMode(false);
    setUseHandCursor(false);
    setMouseEnabled(false);
    setMouseChildren(false);
}

double TiledQuestDecriptionTile::getTileWidth() const {
    return art_ ? art_->width() : 0;
}

void TiledQuestDecriptionTile::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::T4Tile());
    UITile::addAssetsRequired();
}

void TiledQuestDecriptionTile::createUI() {
    const double index = data().get("index").asNumber(0);
    // A missing index becomes 0 and 2.7 becomes 2. Infinity and NaN are caught first, because
    // converting them to int is undefined.
    _questIndex = std::isfinite(index) ? static_cast<int>(std::trunc(index)) : 0;
    art_ = getClipAsset(vess::datatypes::VessAssetDescriptorEnum::T4Tile(), nullptr, false);
    if (art_) {
        art_->gotoAndStop(1);
        addChild(art_);
        image_holder = part<platform::DisplayObjectContainer>(art_.get(), "image_holder");
        revisit_item = part<platform::DisplayObjectContainer>(art_.get(), "revisit_item");
        // This holder sits inside revisit_item, not directly in the art, and is null whenever
        // revisit_item is.
        revisitImageHolder_ = part<platform::DisplayObjectContainer>(revisit_item.get(), "imageHolder");
        next_big_circle = art_->getChildByName("next_big_circle");
        next_next = art_->getChildByName("next_next");
        initial_state_inner = part<platform::MovieClip>(art_.get(), "initial_state_inner");
        initial_state_edge = part<platform::MovieClip>(art_.get(), "initial_state_edge");
        // The parts are cast to their common base because a braced list needs one element type.
        for (const auto& p : {std::shared_ptr<platform::DisplayObject>(image_holder),
                              std::shared_ptr<platform::DisplayObject>(revisit_item), next_big_circle,
                              next_next, std::shared_ptr<platform::DisplayObject>(initial_state_inner),
                              std::shared_ptr<platform::DisplayObject>(initial_state_edge),
                              std::shared_ptr<platform::DisplayObject>(revisitImageHolder_)}) {
            hide(p);
        }
    }
    // Runs after the index is set and the parts are hidden, so what an override shows stays shown.
    // It also runs when there is no art, so overrides must expect null parts.
    customizeTile();
    UITile::createUI();
}

void TiledQuestDecriptionTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // The base is disposed while the parts are still held; the references are let go afterwards.
    UITile::dispose();
    art_.reset();
    image_holder.reset();
    revisit_item.reset();
    revisitImageHolder_.reset();
    next_big_circle.reset();
    next_next.reset();
    initial_state_inner.reset();
    initial_state_edge.reset();
}

} // namespace vess::quests::ui::components
