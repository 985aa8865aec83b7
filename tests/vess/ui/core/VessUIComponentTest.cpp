/*
 * Checks that a game component whose display cannot be loaded ends in the blocking refresh popup,
 * whether its file is not found or lacks the requested export. SetUp() registers the component
 * class, puts a recorder in place of the popup front and starts the asset pipeline with two files,
 * one answered with 404 and one with a small encoded clip library. A test creates a Panel on one
 * of them, pumps the pipeline, then reads the recorded popups and the panel's display.
 */
#include "vess/ui/core/VessUIComponent.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/GatewayFixture.h"
#include "backend/VessClientErrorReportManager.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/media/ClipLibraryFixture.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/managers/I18nManager.h"

namespace {

using platform::net::FakeHttpResponse;
using r51core::assets::AssetDescriptor;
using r51core::assets::AssetDescriptorPtr;
using vess::ui::VessUIComponent;

// A component whose primary display is one file.
class Panel : public VessUIComponent {
public:
    static constexpr const char* QUALIFIED_NAME = "vesstest.ui::Panel";
    Panel(ConstructionKey key, const AssetDescriptorPtr& primary) : VessUIComponent(key, primary) {}
};

class VessUIComponentTest : public assettest::AssetFixture {
protected:
    std::shared_ptr<gatewaytest::RecordingPopups> popups = std::make_shared<gatewaytest::RecordingPopups>();
    // Listed in the catalogue but answered with 404, so it is the download that fails, not the
    // lookup of the key.
    AssetDescriptorPtr gone = AssetDescriptor::makeAssetDescriptor("$CATALOG$/lib/gone.binary");

    void SetUp() override {
        platform::ClassRegistry::instance().registerClass<Panel>(Panel::QUALIFIED_NAME, {});
        // Set before any panel is created, so the popup of a failed load lands in the recorder.
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
        setLaunch(1);
        startPipeline(
            "<a><k>lib/gone.binary</k><r>1</r><s>1</s></a><a><k>lib/ui.clip</k><r>1</r><s>1</s></a>");
        r51core::assets::AssetsContentManager::instance().activate(true);
        // The URLs are asked for after startPipeline(), which is given the catalogue entries for
        // both files.
        http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(*gone),
                    FakeHttpResponse::withStatus(404));
        http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(*library),
                    FakeHttpResponse::ok(panelLibrary()));
    }

    // Members are initialised before SetUp() runs, so SetUp() can use this one although it is
    // declared below it.
    AssetDescriptorPtr library = AssetDescriptor::makeAssetDescriptor("$CATALOG$/lib/ui.clip");

    // A library whose frame 2 "Panel" places a child of that name.
    static std::string panelLibrary() {
        cliptest::Library lib;
        cliptest::Symbol root, panel;
        root.frames = 2;
        root.labels = {{2, "Panel"}};
        root.placements = {cliptest::Placement::clip(1, "Panel", 2, 2)};
        panel.placements = {cliptest::Placement::shape("art")};
        lib.symbols = {root, panel};
        auto bytes = lib.encode();
        return {bytes.begin(), bytes.end()};
    }
};

// The game's components end a failed download in the blocking refresh popup, with the built-in
// English texts before the localised ones are loaded and the localised ones after.
TEST_F(VessUIComponentTest, AFailedAssetOpensTheBlockingRefreshPopupOnce) {
    struct Case {
        const char* name;
        const char* texts; // null: none loaded
        const char* header;
        const char* body;
    };
    // The order matters: the second case loads texts and nothing here unloads them, so the case
    // without texts has to come first.
    const Case cases[] = {
        {"before the texts", nullptr, backend::VessClientErrorReportManager::ASSETS_FAILED_HEADER,
         backend::VessClientErrorReportManager::ASSETS_FAILED_BODY},
        {"with the texts",
         "<texts><generic><REFRESH>Neu laden</REFRESH><ASSETS_LOAD_FAIL>Bilder fehlen</ASSETS_LOAD_FAIL>"
         "</generic></texts>",
         "Neu laden", "Bilder fehlen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        popups->refreshes.clear();
        if (c.texts != nullptr) {
            r51core::managers::I18nManager::instance().parse(c.texts);
        }
        // Held in a variable so that the panel outlives the pump and its display can still be
        // checked.
        auto panel = r51core::ui::UIComponent::create<Panel>(gone);
        pump(2000);
        // An ASSERT_, because the lines after it read element 0.
        ASSERT_EQ(popups->refreshes.size(), 1u);
        EXPECT_EQ(popups->refreshes[0].title, c.header);
        EXPECT_EQ(popups->refreshes[0].body, c.body);
        EXPECT_EQ(popups->refreshes[0].buttons.size(), 1u) << "its button restarts the game";
        EXPECT_EQ(panel->display(), nullptr);
    }
}

// A file that loads but lacks the export the component names is an asset failure too, not a
// component left without a display.
TEST_F(VessUIComponentTest, AnExportTheLoadedLibraryLacksFailsTheSameWay) {
    // The good export serves as a control: it shows that the library downloads and decodes, so the
    // later popup can be put down to the missing name.
    auto present = r51core::ui::UIComponent::create<Panel>(library->makeInstanceDescriptor("Panel"));
    pump(2000);
    EXPECT_TRUE(popups->refreshes.empty());
    EXPECT_NE(present->display(), nullptr);

    auto missing = r51core::ui::UIComponent::create<Panel>(library->makeInstanceDescriptor("Lost"));
    pump(2000);
    ASSERT_EQ(popups->refreshes.size(), 1u);
    // The built-in header is expected here, so localised texts parsed by another test must not
    // still be loaded.
    EXPECT_EQ(popups->refreshes[0].title, backend::VessClientErrorReportManager::ASSETS_FAILED_HEADER);
    EXPECT_EQ(missing->display(), nullptr);
}

} // namespace
