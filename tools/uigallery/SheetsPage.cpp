/*
 * Builds a fixed scene of three controls on one root: a one-column sheet of 500 tiles, a strip of
 * 12 tiles shown three to a page, and a tab bar that rewrites a text field. Both sheets take their
 * tiles from the same record builder, which hands over a creator function and an index, and each
 * tile turns that index into its label. The tile art comes from the fixture library, which is also
 * among the libraries reported for the generator, so the two have to name the same file.
 * Backgrounds go in before the controls that stand on them, because later children are drawn over
 * earlier ones.
 */
#include "SheetsPage.h"

#include <string>

#include "SheetArt.h"
#include "platform/core/Event.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/base/tabs/TabContainer.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/consts/FontStyles.h"
#include "vess/ui/tiles/UITile.h"

namespace uigallery {

namespace {

using r51core::assets::WaitingForAssetsSprite;

// The static is made on the first call and shared by all tiles, so the download request and the
// later lookup use one and the same descriptor.
const r51core::assets::AssetDescriptorPtr& sheetTileDescriptor() {
    static const auto ad = r51core::assets::AssetDescriptor::makeAssetDescriptor(
        contentgen::sheetFixtureLibrary().file, "SheetTile");
    return ad;
}

// The generated fixture tile, its label showing its index.
class GallerySheetTile : public vess::ui::UITile {
public:
    explicit GallerySheetTile(ConstructionKey key) : UITile(key) {
        tileWidth_ = 100;
        tileHeight_ = 80;
    }

protected:
    // Queues the art that createUI() looks up; without this request the lookup there would depend
    // on something else having loaded the library.
    void addAssetsRequired() override {
        addAssetToDownload(sheetTileDescriptor());
        UITile::addAssetsRequired();
    }
    void createUI() override {
        UITile::createUI();
        // When no art comes back, label_ stays null and the tile stays bare, which is why
        // refresh() tests it.
        if (auto art = getSpriteAsset(sheetTileDescriptor(), nullptr, false)) {
            label_ = vess::ui::GameText::createFromChild(art.get(), "label_tf", "Tile " + data().asString());
            addChild(art);
        }
    }
    // Rewrites the number as an integer, so a tile with index 7 reads "Tile 7" with no decimals.
    void refresh() override {
        if (label_)
            label_->setText("Tile " + std::to_string(static_cast<int>(data().asNumber())));
    }

private:
    std::shared_ptr<r51core::ui::CustomTextField> label_;
};

// No tile is built here: each record pairs a creator with its index from 0 to n - 1, and n of 0
// gives an empty list.
std::vector<vess::ui::TileCreationData> records(int n) {
    std::vector<vess::ui::TileCreationData> list;
    for (int i = 0; i < n; ++i)
        list.emplace_back([] { return WaitingForAssetsSprite::create<GallerySheetTile>(); },
                          platform::amf::Value(i));
    return list;
}

std::shared_ptr<platform::Sprite> panel(double x, double y, double w, double h, std::uint32_t colour) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics()->beginFill(colour);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

} // namespace

std::vector<contentgen::ClipLibrarySpec> sheetsPageLibraries() {
    return {contentgen::sheetFixtureLibrary(), contentgen::craftingTilesLibrary(),
            contentgen::miscTilesLibrary()};
}

std::vector<std::shared_ptr<platform::DisplayObject>> buildSheetsPage(platform::Sprite& root) {
    std::vector<std::shared_ptr<platform::DisplayObject>> keep;
    root.addChild(panel(0, 0, 640, 480, 0xF4EEE2));
    root.addChild(panel(16, 16, 128, 448, 0xDDD5C5));

    // 500 tiles in one column, dragged freely.
    auto column = WaitingForAssetsSprite::create<vess::ui::VTileSheet>(1, 0, 5, 8);
    column->setPadding(r51core::ui::Padding(14, 14, 0, 0));
    column->setX(16);
    column->setY(16);
    column->enableSwipeAction(false);
    root.addChild(column);
    column->render(records(500), platform::Rectangle(0, 0, 128, 448));
    keep.push_back(column);

    // Three tiles a page, thrown page by page, with bullets under them.
    root.addChild(panel(180, 16, 340, 140, 0xDDD5C5));
    auto strip = WaitingForAssetsSprite::create<vess::ui::HTileSheet>(3, 10);
    strip->setShowPageIndicators(true);
    strip->setPadding(r51core::ui::Padding(0, 0, 10, 0));
    strip->setX(190);
    strip->setY(16);
    strip->enableSwipeAction(true);
    root.addChild(strip);
    strip->render(records(12), platform::Rectangle(0, 0, 320, 100));
    keep.push_back(strip);

    // Tabs whose delayed change switches the label under them.
    root.addChild(panel(180, 200, 340, 200, 0xDDD5C5));
    auto content = r51core::ui::CustomTextField::createTextFieldParams(
        "Invites", vess::ui::FontStyles::getStyle(vess::ui::FontStyles::GENERIC_LABEL));
    content->setX(200);
    content->setY(300);
    root.addChild(content);
    auto tabs = WaitingForAssetsSprite::create<vess::ui::TabContainer>();
    tabs->setSpacing(4);
    tabs->setX(190);
    tabs->setY(210);
    tabs->setExplicitWidth(320);
    for (const char* id : {"Invites", "Gifts", "Friends"})
        tabs->addChild(tabs->createTab(id, id));
    tabs->setActiveTabID("Invites");
    // The listener is stored inside the tab container, so capturing the shared pointer would make
    // the container own itself and keep it from being freed. The raw pointer is valid whenever the
    // listener runs, while the text field is captured by shared pointer because the container does
    // not own it.
    auto* raw = tabs.get();
    // The registration lives in the container's own table, as long as the container.
    (void)tabs->addEventListener(platform::Event::CHANGE, [raw, content](platform::Event&) {
        content->setText(raw->activeTabID() + " shown");
    });
    root.addChild(tabs);
    keep.push_back(tabs);
    keep.push_back(content);
    return keep;
}

} // namespace uigallery
