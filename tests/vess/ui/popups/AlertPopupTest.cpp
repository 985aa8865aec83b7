#include "vess/ui/popups/AlertPopup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PngWriter.h"
#include "PopupQueueArtFixture.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/ui/buttons/GenericLabelButton.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/popups/AlertView.h"
#include "vess/ui/popups/components/PopupCloseButton.h"

namespace {

using vess::ui::popups::AlertPopup;
using vess::ui::popups::AlertView;
using Labels = std::vector<std::string>;
using Log = std::vector<std::string>;

class AlertPopupTest : public popuptest::PopupQueueArtFixture {
protected:
    std::shared_ptr<AlertPopup> show(Labels labels, bool allowClose = true, bool keepOpen = false,
                                     std::string icon = "", std::string message = "A short message") {
        auto alert = r51core::ui::UIComponent::create<AlertPopup>(std::string("Title"), message, labels, icon,
                                                                  allowClose, keepOpen);
        queue.displayPopup(alert);
        pump(500);
        return alert;
    }
    static std::shared_ptr<AlertView> viewOf(const std::shared_ptr<AlertPopup>& alert) {
        return std::dynamic_pointer_cast<AlertView>(alert->display());
    }
    // A tap: a button that takes no input does not get it.
    static void press(platform::InteractiveObject& button) {
        if (button.mouseEnabled()) {
            click(button);
        }
    }
    // The picture a web address serves: 60 x 40.
    void servePicture(const std::string& url) {
        const auto png = contentgen::encodePng(contentgen::drawPlaceholder("icon", 60, 40));
        http->serve(url, platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));
    }
};

TEST_F(AlertPopupTest, ButtonsReportTheirIndexAndRunTheCallbackRegisteredForIt) {
    serveArt();
    Log log;
    auto alert = show({"Yes", "No", "Later"});
    alert->onButtonClickedCB = [&](int index) { log.push_back("clicked " + std::to_string(index)); };
    alert->setCallBackAt(2, [&] { log.push_back("first for 2"); });
    alert->setCallBackAt(2, [&] { log.push_back("index 2"); });
    alert->setCallBackAt(5, [&] { log.push_back("index 5"); }); // no such button
    alert->onDisposeCB = [&] { log.push_back("dispose"); };
    alert->onCloseCallback = [&] { log.push_back("close"); };
    alert->onRemovedFromLayerCallback = [&] { log.push_back("removed"); };
    alert->onCleanupCallback = [&] { log.push_back("cleanup"); };
    auto view = viewOf(alert);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->isAllReady());
    ASSERT_EQ(view->buttons().size(), 3U);
    EXPECT_EQ(view->buttons()[1]->label()->text(), "No");

    click(*view->buttons()[2]);
    EXPECT_EQ(log, (Log{"clicked 2", "index 2", "dispose", "close", "removed", "cleanup"}));
    EXPECT_TRUE(alert->isDisposed());

    // A click the row cannot place reports -1 and runs no index's callback.
    log.clear();
    auto other = show({"One"}, true, true);
    other->onButtonClickedCB = [&](int index) { log.push_back("clicked " + std::to_string(index)); };
    viewOf(other)->reportClick(nullptr);
    EXPECT_EQ(log, (Log{"clicked -1"}));
}

// With a close button each button can be pressed once; without one they never grey out. A click
// callback without a parameter is called without one.
TEST_F(AlertPopupTest, KeepOpenButtonsAreSingleUseOnlyWithACloseButton) {
    serveArt();
    struct Case {
        bool allowClose;
        int secondClickRuns;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.allowClose ? "with close button" : "without close button");
        int clicks = 0, firsts = 0, seconds = 0;
        auto alert = show({"First", "Second"}, c.allowClose, true);
        alert->onButtonClickedCB = [&] { ++clicks; };
        alert->setCallBackAt(0, [&] { ++firsts; });
        alert->setCallBackAt(1, [&] { ++seconds; });
        auto view = viewOf(alert);
        press(*view->buttons()[0]);
        press(*view->buttons()[0]);
        press(*view->buttons()[1]);
        EXPECT_EQ(firsts, 1 + c.secondClickRuns);
        EXPECT_EQ(seconds, 1);
        EXPECT_EQ(clicks, 2 + c.secondClickRuns);
        EXPECT_TRUE(queue.isStaged(alert)) << "kept open";
        EXPECT_EQ(view->buttons()[0]->mouseEnabled(), !c.allowClose);
        // The art's close button is the view's, or gone from the art.
        EXPECT_EQ(view->templateSprite()->getChildByName("close_btn") != nullptr, c.allowClose);
        alert->closePopup();
    }
}

// n buttons share the panel's free width in n + 1 equal gaps; buttons wider than the panel overlap
// evenly and the row stays as wide as the panel.
TEST_F(AlertPopupTest, TheButtonRowSplitsTheFreeWidthIntoEqualGaps) {
    serveArt();
    struct Case {
        Labels labels;
        bool overlaps;
    };
    const Case cases[] = {
        {{"Yes", "No"}, false},
        {{"A label much too long for one third", "Another label much too long for it",
          "And a third label that is far too long"},
         true},
    };
    for (const auto& c : cases) {
        auto alert = show(c.labels);
        auto view = viewOf(alert);
        const auto& buttons = view->buttons();
        ASSERT_EQ(buttons.size(), c.labels.size());
        double sum = 0;
        for (const auto& b : buttons) {
            sum += b->width();
        }
        const double gap = (600 - sum) / static_cast<double>(buttons.size() + 1);
        EXPECT_EQ(gap < 0, c.overlaps);
        double x = gap;
        for (const auto& b : buttons) {
            EXPECT_NEAR(b->x() + view->buttonRow()->x(), x, 0.5);
            x += b->width() + gap;
        }
        EXPECT_NEAR(x, 600, 0.5) << "the last gap ends on the panel's right edge";
        EXPECT_DOUBLE_EQ(view->buttonRow()->width(), 600);
        // Centred on the band of the art (280 to 360).
        EXPECT_NEAR(view->buttonRow()->y() + view->buttonRow()->height() / 2, 320, 0.5);
        alert->closePopup();
    }
    // No labels: no buttons, and without a close button only the owner closes it.
    auto bare = show({}, false);
    EXPECT_TRUE(viewOf(bare)->buttons().empty());
    EXPECT_EQ(viewOf(bare)->templateSprite()->getChildByName("close_btn"), nullptr);
    EXPECT_TRUE(queue.isStaged(bare));
}

// Without a picture the message spans the title's width, centred; with a picture that loads it
// starts right of the picture area at the art's gap, left-aligned; a picture that fails falls back.
TEST_F(AlertPopupTest, TheMessageLayoutFollowsThePicture) {
    serveArt();
    const std::string good = "http://pictures.example.test/icon.png";
    const std::string bad = "http://pictures.example.test/missing.png";
    servePicture(good);
    http->serve(bad, platform::net::FakeHttpResponse::withStatus(404));
    struct Case {
        const char* name;
        std::string icon;
        double x, width;
        const char* align;
    };
    const Case cases[] = {
        {"no picture", "", 40, 520, "center"},
        {"a picture that loads", good, 180, 380, "left"},
        {"a picture that fails", bad, 40, 520, "center"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto alert = show({"OK"}, true, false, c.icon);
        pump(500);
        auto view = viewOf(alert);
        const auto& body = *view->bodyTf();
        EXPECT_DOUBLE_EQ(view->authoredGap(), 20);
        EXPECT_TRUE(body.visible());
        EXPECT_DOUBLE_EQ(body.x(), c.x);
        EXPECT_DOUBLE_EQ(body.width(), c.width);
        EXPECT_EQ(body.getTextFormat().align.value_or(""), c.align);
        // Centred on the picture area (90 to 210).
        EXPECT_NEAR(body.y() + body.height() / 2, 150, 0.5);
        alert->closePopup();
    }
}

// A message too long for its field shrinks in steps of 2 to 8 at the smallest, then overflows.
TEST_F(AlertPopupTest, ALongMessageShrinksToEightAndNoFurther) {
    serveArt();
    std::string longText;
    for (int i = 0; i < 400; ++i) {
        longText += "many words ";
    }
    auto fits = show({"OK"}, true, false, "", "Short enough");
    EXPECT_EQ(viewOf(fits)->bodyTf()->getTextFormat().size.value_or(0), 20);
    fits->closePopup();
    auto alert = show({"OK"}, true, false, "", longText);
    const auto& body = *viewOf(alert)->bodyTf();
    const double size = body.getTextFormat().size.value_or(0);
    EXPECT_LE(size, 8);
    EXPECT_GE(size, 7) << "one step below 8 at most";
    EXPECT_GT(body.height(), 150) << "beyond the smallest size it overflows";
}

// The alert ends centred on its panel once its art is in.
TEST_F(AlertPopupTest, TheAlertIsCentredOnItsPanelAndItsCloseButtonClosesIt) {
    serveArt();
    auto alert = show({"OK"});
    EXPECT_DOUBLE_EQ(alert->x(), (960 - 600) / 2.0);
    EXPECT_DOUBLE_EQ(alert->y(), (640 - 380) / 2.0);
    EXPECT_FALSE(alert->overlayReference->display()->numChildren() > 0) << "no spinner once ready";
    // The art's own close button closes it.
    auto close = viewOf(alert)->closeBtn();
    ASSERT_TRUE(close);
    ASSERT_EQ(close->sprite(), viewOf(alert)->templateSprite()->getChildByName("close_btn"));
    EXPECT_TRUE(close->sprite()->visible());
    click(*close->sprite());
    EXPECT_TRUE(alert->isDisposed());
}

// Bad art never crashes: a required part missing sends it down the asset-failure path (the
// blocking refresh popup, code 1); an optional one is skipped with a log line.
TEST_F(AlertPopupTest, MissingPartsOfTheArt) {
    auto dropPart = [](const std::string& part) {
        return [part](contentgen::ClipLibrarySpec& spec) {
            for (auto& s : spec.symbols) {
                if (s.name != "GenericPopup1") {
                    continue;
                }
                std::erase_if(s.boxes, [&](const auto& b) { return b.name == part; });
                std::erase_if(s.nested, [&](const auto& n) { return n.name == part; });
            }
        };
    };
    struct Case {
        const char* part;
        int refreshCode;
    };
    for (const Case c : {Case{"title_text", 1}, Case{"body_text", 1}, Case{"imageHolder_mc", 0},
                         Case{"buttonContainer_mc", 0}, Case{"close_btn", 0}}) {
        SCOPED_TRACE(c.part);
        popups->refreshes.clear();
        logger->lines.clear();
        serveArt(dropPart(c.part));
        auto alert = show({"OK"}, true, false, "http://pictures.example.test/none.png");
        EXPECT_EQ(refreshCode(), c.refreshCode);
        EXPECT_TRUE(logger->has(c.part));
        EXPECT_TRUE(queue.isStaged(alert)) << "shown, never a dim overlay alone";
        EXPECT_TRUE(viewOf(alert)->isAllReady());
        alert->closePopup();
        r51core::assets::AssetsContentManager::instance().reset();
        r51core::assets::AssetsContentManager::instance().activate(true);
        resetPipeline();
        startPipeline();
    }
}

// The refresh alert itself never asks for itself again, whether its art lacks a part or the whole
// symbol; any other alert without its symbol ends in the refresh popup, without a crash.
class RefreshLikeAlert : public AlertPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "alerttest::RefreshLikeAlert";
    explicit RefreshLikeAlert(ConstructionKey key) : AlertPopup(key, std::string("Refresh")) {
        refreshOnAssetFailure_ = false;
    }
};

TEST_F(AlertPopupTest, TheRefreshAlertNeverAsksForItselfAndAMissingSymbolDoesNotCrash) {
    platform::ClassRegistry::instance().registerClass<RefreshLikeAlert>(RefreshLikeAlert::QUALIFIED_NAME, {});
    serveArt(without({"GenericPopup1"}));
    auto refresh = r51core::ui::UIComponent::create<RefreshLikeAlert>();
    queue.displayPopup(refresh);
    pump(500);
    EXPECT_TRUE(popups->refreshes.empty());
    refresh->closePopup();

    auto alert = show({"OK"});
    EXPECT_EQ(refreshCode(), 1);
    EXPECT_EQ(popups->refreshes.size(), 1U);
    alert->closePopup();
}

} // namespace
