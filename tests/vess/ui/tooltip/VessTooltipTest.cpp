/*
 * Checks tooltips from their text to their place on the screen, on a small clip library generated
 * here and served over the fake HTTP layer. The tooltip takes text and position before its art is
 * in, so the tests set it up, pump, and then read sizes and coordinates. Showing and hiding runs
 * through VessTooltipFunction, which is activated first and then answers events on the global bus
 * by filling or emptying the tooltip layer. Metrics, popups and layers are shared by the whole
 * process and are set up by the fixture before each test.
 */
#include "vess/ui/tooltip/VessTooltip.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/GatewayFixture.h"
#include "backend/managers/VessToolTipManager.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/MouseEvent.h"
#include "platform/gpu/Sprite.h"
#include "platform/media/ClipLibraryFixture.h"
#include "platform/text/MetricsDouble.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/events/TooltipEvent.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/TooltipManager.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/buttons/ButtonTestSupport.h"
#include "vess/ui/consts/Colors.h"
#include "vess/ui/tooltip/ColumnLayoutTooltip.h"
#include "vess/ui/tooltip/VessTooltipFunction.h"

using platform::net::FakeHttpResponse;
using r51core::events::TooltipEvent;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::VessTooltip;
using vess::ui::VessTooltipFunction;

namespace {

// The tooltip file of the UI components: a 60 x 30 body and a 16 x 8 arrow, or a broken one.
std::string tooltipLibrary(bool withArrow = true) {
    cliptest::Library lib;
    cliptest::Symbol root, body, arrow;
    auto bodyShape = cliptest::Placement::shape("fill");
    bodyShape.width = 60;
    bodyShape.height = 30;
    body.placements = {bodyShape};
    auto arrowShape = cliptest::Placement::shape("tip");
    arrowShape.width = 16;
    arrowShape.height = 8;
    arrow.placements = {arrowShape};
    // Each part on a root frame under its name, as the asset editor lays a library out.
    root.frames = withArrow ? 3 : 2;
    root.labels = {{2, "ToolTip_Body"}};
    root.placements = {cliptest::Placement::clip(1, "ToolTip_Body", 2, 2)};
    if (withArrow) {
        root.labels.push_back({3, "Down_Arrow"});
        root.placements.push_back(cliptest::Placement::clip(2, "Down_Arrow", 3, 3));
    }
    // The order matters, because the placements on the root refer to these symbols by index: 1 is
    // the body and 2 the arrow. The arrow symbol is in the broken library too, but without a label
    // or placement on the root.
    lib.symbols = {root, body, arrow};
    auto bytes = lib.encode();
    return {bytes.begin(), bytes.end()};
}

class VessTooltipTest : public assettest::AssetFixture {
protected:
    std::shared_ptr<gatewaytest::RecordingPopups> popups = std::make_shared<gatewaytest::RecordingPopups>();
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    std::shared_ptr<r51core::ui::Layer> tooltipLayer;
    std::string url;

    void SetUp() override {
        // Text widths come from a fixed rule instead of real fonts, so the expected sizes do not
        // depend on the machine.
        platform::TextMetrics::install(std::make_shared<texttest::MetricsDouble>());
        r51core::ui::CustomTextField::setDefaultFonts("Readable", "Themed");
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        // Failed art ends in a refresh popup. The recorder keeps it in a list for the tests to
        // count.
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        vess::ui::LayerEnum::stackLayers(root, gpuRoot);
        // Taken once both layer trees, the display one and the GPU one, are initialised and
        // stacked.
        tooltipLayer = vess::ui::LayerEnum::popupTooltipLayer();
        setLaunch(1);
        startPipeline();
        r51core::assets::AssetsContentManager::instance().activate(true);
        url = r51core::assets::AssetsCatalog::instance().getAssetURL(*VessAssetDescriptorEnum::ToolTipBody());
    }
    void TearDown() override {
        // The seam and the metrics are global, and without this the doubles would stay in place
        // for later tests.
        backend::seams::SeamRegistry::instance().restoreDefaults();
        platform::TextMetrics::install(nullptr);
    }
    void serveArt(bool withArrow = true) {
        http->serve(url, FakeHttpResponse::ok(tooltipLibrary(withArrow)));
    }
};

TEST_F(VessTooltipTest, ATextTooltipSizesItsBodyToItsTitle) {
    serveArt();
    auto tt = r51core::ui::UIComponent::create<VessTooltip>();
    tt->populate("Hi");
    EXPECT_FALSE(tt->title()) << "no title before the art";
    pump();
    ASSERT_TRUE(tt->title());
    ASSERT_TRUE(tt->background());
    EXPECT_EQ(tt->title()->text(), "Hi");
    // The tooltip label style at the UI scale: brown, 15, centred.
    auto f = tt->title()->getTextFormat();
    EXPECT_EQ(f.color, vess::ui::Colors::BROWN);
    EXPECT_EQ(f.size, 15);
    // A short text: the body's least size.
    EXPECT_DOUBLE_EQ(tt->background()->width(), 40);
    EXPECT_DOUBLE_EQ(tt->background()->height(), 40);

    tt->populate("A much longer tooltip text");
    // The body is the title's width plus 14, rounded half up to a whole number, and the title is
    // centred in it. A title 195 wide gives floor(209.5) = 209 for the body and floor(14 / 2) = 7
    // for the title's x.
    double w = tt->title()->width();
    EXPECT_DOUBLE_EQ(tt->background()->width(), std::floor(w + 14 + 0.5));
    EXPECT_DOUBLE_EQ(tt->title()->x(), std::floor((tt->background()->width() - w) / 2));
    // Title above background and arrow.
    EXPECT_EQ(tt->display()->getChildIndex(tt->title().get()), tt->display()->numChildren() - 1);
}

TEST_F(VessTooltipTest, OnHighDensityScreensTheTitleAndTheLeastBodyDouble) {
    // Set before the tooltip is made. The label size 15 becomes 30 and the least body side 40
    // becomes 80.
    r51core::managers::DeviceConfigManager::instance().setUIScaleFactor(2);
    serveArt();
    auto tt = r51core::ui::UIComponent::create<VessTooltip>();
    tt->populate("Hi");
    pump();
    ASSERT_TRUE(tt->title());
    EXPECT_EQ(tt->title()->getTextFormat().size, 30);
    EXPECT_DOUBLE_EQ(tt->background()->width(), 80);
    EXPECT_DOUBLE_EQ(tt->background()->height(), 80);
}

TEST_F(VessTooltipTest, APlacementBeforeTheArtIsAppliedOnceItIsIn) {
    serveArt();
    auto tt = r51core::ui::UIComponent::create<VessTooltip>();
    tt->populate("Hi");
    platform::Point first(100, 100), second(300, 200);
    // Two requests while there is no body to measure. Neither moves the tooltip yet, and the
    // second replaces the first.
    tt->position(first, "bottom");
    tt->position(second, "bottom");
    EXPECT_EQ(tt->x(), 0);
    pump();
    // The latest request: 40 x 40 body above the arrow (8 high, turned 90 then 16 high).
    EXPECT_EQ(tt->x(), 300 - 20);
    // The arrow is 16 x 8 and turned by 90 degrees, so it stands 16 high: y is 200 - 40 - 16 =
    // 144, and x is 300 less half the body, 280.
    EXPECT_EQ(tt->y(), 200 - 40 - tt->arrow()->height());
    EXPECT_EQ(tt->arrow()->rotation(), 90);
}

TEST_F(VessTooltipTest, ShowAndHideThroughTheGameFunctions) {
    serveArt();
    // Comes before the first event, since this is what ties the tooltip functions to the bus.
    VessTooltipFunction::activate();
    auto& bus = r51core::managers::GlobalEventManager::instance();
    // A text without a rectangle and a rectangle without a text are both passed over, so the layer
    // stays empty.
    bus.dispatchEvent(TooltipEvent(TooltipEvent::SHOW_TOOLTIP, "No rectangle"));
    bus.dispatchEvent(TooltipEvent(TooltipEvent::SHOW_TOOLTIP, "", platform::Rectangle(10, 10, 40, 20)));
    EXPECT_TRUE(tooltipLayer->components().empty());

    bus.dispatchEvent(
        TooltipEvent(TooltipEvent::SHOW_TOOLTIP, "Gold", platform::Rectangle(400, 300, 40, 20), "top"));
    ASSERT_EQ(tooltipLayer->components().size(), 1u);
    // The tooltip is in the layer as soon as the event has been handled. Its coordinates need the
    // art and are read after the pump.
    auto shown = std::dynamic_pointer_cast<VessTooltip>(tooltipLayer->components()[0]);
    ASSERT_TRUE(shown);
    pump();
    // The target spans 400 to 440, so its middle is 420, and its bottom edge is 300 + 20 = 320.
    // The tooltip starts below that edge by the arrow's height less 2.
    EXPECT_EQ(shown->x(), 420 - shown->background()->width() / 2)
        << "under the middle of the target's bottom edge";
    EXPECT_EQ(shown->y(), 320 + shown->arrow()->height() - 2);

    // Hiding a tooltip that stands in no layer does nothing.
    auto loose = VessTooltipFunction::getToolTipGivenParams("Loose");
    bus.dispatchEvent(TooltipEvent(TooltipEvent::HIDE_TOOLTIP, {}, std::nullopt, "bottom", loose));
    EXPECT_FALSE(loose->isDisposed());

    // Hiding takes the tooltip out of its layer and disposes it. The pointer held here keeps the
    // object alive, so its disposed state can still be asked for.
    bus.dispatchEvent(TooltipEvent(TooltipEvent::HIDE_TOOLTIP, {}, std::nullopt, "bottom", shown));
    EXPECT_TRUE(tooltipLayer->components().empty());
    EXPECT_TRUE(shown->isDisposed());
    // Empty or absent contents give no tooltip at all, so a caller has to expect null.
    EXPECT_EQ(VessTooltipFunction::getToolTipGivenParams(""), nullptr);
    EXPECT_EQ(VessTooltipFunction::getToolTipGivenParams(), nullptr);
}

TEST_F(VessTooltipTest, ATextFieldsTooltipGoesWhenThePointerLeaves) {
    serveArt();
    VessTooltipFunction::activate();
    auto field = r51core::ui::CustomTextField::createTextField("42");
    root->addChild(field);
    field->setTooltipContents("Forty-two");
    // Only the pointer event is sent by hand: the field itself asks for the tooltip and supplies
    // the target rectangle, without which nothing would be shown.
    field->dispatchEvent(platform::MouseEvent(platform::MouseEvent::ROLL_OVER, false));
    pump();
    ASSERT_EQ(tooltipLayer->components().size(), 1u);
    auto shown = std::dynamic_pointer_cast<VessTooltip>(tooltipLayer->components()[0]);
    ASSERT_TRUE(shown && shown->title());
    EXPECT_EQ(shown->title()->text(), "Forty-two");
    // Leaving the field both empties the layer and disposes the tooltip, as a hide event on the
    // bus does.
    field->dispatchEvent(platform::MouseEvent(platform::MouseEvent::ROLL_OUT, false));
    EXPECT_TRUE(tooltipLayer->components().empty());
    EXPECT_TRUE(shown->isDisposed());
}

TEST_F(VessTooltipTest, ArtWithoutTheArrowIsAnAssetFailure) {
    serveArt(false);
    auto tt = r51core::ui::UIComponent::create<VessTooltip>();
    tt->populate("Hi");
    pump();
    // The file itself loads, but one missing part counts as failed art, so not even the title is
    // built.
    EXPECT_FALSE(tt->title());
    ASSERT_EQ(popups->refreshes.size(), 1u);
    // One trace line naming the missing part is enough, wherever it stands among the others.
    bool logged = false;
    for (const auto& l : traces)
        logged = logged || l.find("Down_Arrow") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(VessTooltipTest, AColumnTooltipStacksTextsAndPictures) {
    // Filled with a 30 x 30 square, as an empty sprite would have no size to stack.
    auto picture = std::make_shared<platform::Sprite>();
    picture->graphics()->beginFill(0x00AA00);
    picture->graphics()->drawRect(0, 0, 30, 30);
    picture->graphics()->endFill();
    // A list of contents gives the column form, here with a text width of 120. No art is served
    // and nothing is pumped: the column is complete when the call returns.
    auto made = VessTooltipFunction::getToolTipGivenParams(
        r51core::ui::TooltipContents::list({std::string("First"), std::string("Second"), picture}), {}, 120);
    auto tt = std::dynamic_pointer_cast<vess::ui::ColumnLayoutTooltip>(made);
    ASSERT_TRUE(tt);
    const auto& column = *tt->column();
    ASSERT_EQ(column.numChildren(), 3);
    auto first = column.getChildAt(0);
    auto second = column.getChildAt(1);
    EXPECT_EQ(column.getChildAt(2), picture);
    EXPECT_DOUBLE_EQ(first->width(), 120);
    // Entries are 4 apart, and heights are rounded before they are added so that positions stay
    // whole. A first text 19.6 high would put the second at 20 + 4 = 24.
    EXPECT_DOUBLE_EQ(second->y(), std::round(first->height()) + 4);
    EXPECT_DOUBLE_EQ(picture->y(), second->y() + std::round(second->height()) + 4);
    // Its style is the multi-line tooltip label's.
    auto* text = dynamic_cast<platform::TextField*>(first.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getTextFormat().color, vess::ui::Colors::LOSE_RED);
    // The 120 of the texts plus 28 makes 148. This form has no background clip, so its width does
    // not come from a body.
    EXPECT_DOUBLE_EQ(tt->width(), 120 + 28);
    EXPECT_EQ(tt->background(), nullptr);
}

TEST_F(VessTooltipTest, TheGameTakesNoTooltipRegistration) {
    auto sprite = std::make_shared<platform::Sprite>();
    // Registration is refused with false, and the unregister call that follows must cope with a
    // sprite that was not taken on.
    EXPECT_FALSE(backend::managers::VessToolTipManager::instance().registerTooltip(sprite, "text"));
    backend::managers::VessToolTipManager::instance().unregister(sprite);
}

} // namespace
