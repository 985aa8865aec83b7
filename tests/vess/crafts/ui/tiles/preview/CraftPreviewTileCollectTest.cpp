// A preview tile from which a craft was collected, over the real slot and recipe services and the
// real gateway on the fake transport, on hand-made tile art: once the reply has emptied the slot the
// tile shows its picture alone, for the rest of its life; a tile built afterwards is a fresh one.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/storage/FileStore.h"
#include "r51core/assets/UnreachableCdn.h"
#include "r51core/managers/I18nManager.h"
#include "support/TempDir.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/components/CraftCollectButton.h"
#include "vess/crafts/ui/components/ProgressBar.h"
#include "vess/crafts/ui/components/SpeedUpButton.h"
#include "vess/crafts/ui/tiles/HandMadeTileArt.h"
#include "vess/crafts/ui/tiles/preview/CraftPreviewTile.h"

namespace crafttilestest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::tiles::preview::CraftPreviewTile;

// The collect's animation is the workshop's own; the tile only asks for it.
class CountingPreview : public HandMadeArtTile<CraftPreviewTile> {
public:
    using HandMadeArtTile<CraftPreviewTile>::HandMadeArtTile;
    int animations = 0;

protected:
    void onCraftCollect() override { ++animations; }
};

class CollectedPreview : public CraftTilesFixture {
protected:
    void SetUp() override {
        CraftTilesFixture::SetUp();
        r51core::managers::I18nManager::instance().parse(
            "<texts><crafting><COLLECT>Collect</COLLECT><FINISH_NOW_BTN>Finish now</FINISH_NOW_BTN>"
            "</crafting></texts>");
        for (auto root : {platform::FileRoot::Application, platform::FileRoot::Storage,
                          platform::FileRoot::Cache, platform::FileRoot::Documents}) {
            platform::FileStore::instance().setRoot(root, folders.path());
        }
        assettest::startPipelineOnUnreachableCdn(folders.path());
    }
    std::shared_ptr<CountingPreview> preview() {
        auto tile = WaitingForAssetsSprite::create<CountingPreview>(recipe(LONG));
        tile->setPreviewData({recipe(LONG), nullptr, false});
        EXPECT_TRUE(tile->uiCreated());
        return tile;
    }
    static bool shown(const std::shared_ptr<platform::DisplayObject>& part) {
        return part && part->visible();
    }
    // The parts the tile shows besides its picture, by name.
    static std::string parts(const CraftPreviewTile& tile) {
        std::string out;
        const auto add = [&out](bool on, const char* name) {
            if (on) {
                out += out.empty() ? name : std::string(" ") + name;
            }
        };
        add(shown(tile.titleMc()), "title");
        add(shown(tile.collectCraftButton() ? tile.collectCraftButton()->sprite() : nullptr), "collect");
        add(shown(tile.speedUpBtn() ? tile.speedUpBtn()->sprite() : nullptr), "finish-now");
        add(tile.progressBar() && tile.progressBar()->shown(), "countdown");
        add(shown(tile.clockMc()), "clock");
        return out;
    }

    testsupport::TempDir folders;
};

TEST_F(CollectedPreview, ACollectedTileShowsItsPictureAloneForTheRestOfItsLife) {
    struct Case {
        const char* name;
        std::uint32_t state; // of the slot holding the recipe
        const char* command;
    };
    for (const Case& c : {Case{"collected", 2, "crafting.collectCraft"},
                          Case{"finished now", 1, "crafting.speedupAndCollect"}}) {
        SCOPED_TRACE(c.name);
        own({slot(11, LONG, c.state, c.state == 2 ? 700 : 100)});
        gems(50);
        auto tile = preview();
        const auto button =
            c.state == 2 ? tile->collectCraftButton()->sprite() : tile->speedUpBtn()->sprite();
        EXPECT_TRUE(shown(tile->titleMc()));
        EXPECT_TRUE(shown(button));
        button->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
        const auto calls = callsOf(c.command);
        ASSERT_EQ(1u, calls.size());
        answer(calls[0], slotReply(slot(11)));
        EXPECT_TRUE(tile->collected());
        EXPECT_EQ(tile->animations, 1);
        EXPECT_EQ(parts(*tile), "") << "the picture alone";
        EXPECT_TRUE(tile->getBitmap()) << "the picture stays";
        tile->refresh();
        EXPECT_EQ(parts(*tile), "") << "still collected after a refresh";

        // The recipe crafts again elsewhere: the collected tile follows the slot, a new tile too.
        own({slot(11, LONG, 1, 100)});
        tile->refresh();
        EXPECT_EQ(parts(*tile), "title finish-now countdown clock");
        own({slot(11)});
        tile->refresh();
        EXPECT_EQ(parts(*tile), "") << "idle again: the picture alone";
        auto fresh = preview();
        EXPECT_EQ(parts(*fresh), "title") << "a tile built afterwards has not collected";
        fresh->dispose();
        tile->dispose();
        nextCase();
    }
}

} // namespace
} // namespace crafttilestest
