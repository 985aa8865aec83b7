/*
 * Shows popups built on the small template in a popup queue and checks their texts, buttons,
 * positions and their behaviour when parts of the art are missing. Each test serves the art first,
 * changed by an edit where the case needs it, then creates a popup, displays it and pumps time so
 * that the build can finish before parts are read. Clicks go straight to the display objects, and
 * the outcome is read from the popup, the queue, the capturing logger or a Log local to the test.
 * Setters called between creation and display exercise the state before the build.
 */
#include "vess/ui/VessPopupTemplateSmall.h"

#include <memory>
#include <string>
#include <vector>

#include "popups/PopupQueueArtFixture.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/ui/popups/OneButtonPopupBase.h"
#include "vess/ui/popups/TwoButtonPopupBase.h"
#include "vess/ui/popups/components/PopupCloseButtonSmall.h"

namespace {

using vess::ui::VessPopupTemplateSmall;
using Log = std::vector<std::string>;

// Must stay wider than the title field at size 26, or the fitting test has nothing to shrink.
const std::string LONG_TITLE = "A title far too wide for the panel it is written on";

class TemplateInConstructor : public VessPopupTemplateSmall {
public:
    static constexpr const char* QUALIFIED_NAME = "templatetest::TemplateInConstructor";
    explicit TemplateInConstructor(ConstructionKey key) : VessPopupTemplateSmall(key) {
        // Runs before any art is built, so the hidden state has to be remembered and applied to
        // the close button later.
        setCloseBtnVisible(false);
    }
};

class Notice : public vess::ui::popups::OneButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "templatetest::Notice";
    using OneButtonPopupBase::OneButtonPopupBase;

protected:
    [[nodiscard]] std::optional<std::string> getTitleText() const override { return "Notice"; }
    [[nodiscard]] std::optional<std::string> getBodyText() const override { return "Something happened"; }
    [[nodiscard]] std::optional<std::string> getButtonText() const override { return "OK"; }
};

// Two buttons of its own: plain 100 x 40 sprites with a label field.
class Question : public vess::ui::popups::TwoButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "templatetest::Question";
    Question(ConstructionKey key, Log* log) : TwoButtonPopupBase(key), log_(log) {}

protected:
    void init() override {
        // Both sprites are set before the base init runs, so that its setup already finds them.
        _button1Sprite = button();
        _button2Sprite = button();
        TwoButtonPopupBase::init();
    }
    [[nodiscard]] std::optional<std::string> getButton1Text() const override { return "Yes"; }
    [[nodiscard]] std::optional<std::string> getButton2Text() const override { return "No"; }
    void onButton1Clicked(platform::Event* e) override {
        // Written before the base handler, which closes the popup; the record then does not depend
        // on what closing does.
        log_->push_back("yes");
        TwoButtonPopupBase::onButton1Clicked(e);
    }

private:
    static std::shared_ptr<platform::Sprite> button() {
        auto s = std::make_shared<platform::Sprite>();
        s->graphics()->beginFill(0x3F8F3A);
        s->graphics()->drawRect(0, 0, 100, 40);
        s->graphics()->endFill();
        auto label = std::make_shared<platform::TextField>();
        // The position test finds these buttons by a child of this name. The label is 90 x 20 and
        // lies inside the 100 x 40 shape, so it does not change the sprite's measured size.
        label->setName(VessPopupTemplateSmall::LABEL_NAME);
        label->setWidth(90);
        label->setHeight(20);
        s->addChild(label);
        return s;
    }
    // Not owned: the test's Log must outlive the last click on the first button.
    Log* log_;
};

class VessPopupTemplateSmallTest : public popuptest::PopupQueueArtFixture {
protected:
    void SetUp() override {
        PopupQueueArtFixture::SetUp();
        auto& registry = platform::ClassRegistry::instance();
        registry.registerClass<TemplateInConstructor>(TemplateInConstructor::QUALIFIED_NAME, {});
        registry.registerClass<Notice>(Notice::QUALIFIED_NAME, {});
        registry.registerClass<Question>(Question::QUALIFIED_NAME, {});
    }
    // Creates, displays and waits in one go, so the popup comes back after its build was tried,
    // not necessarily built. Serve the art before calling this. Tests that configure a popup
    // before its build go through the three steps by hand.
    template <class T = VessPopupTemplateSmall, class... Args> std::shared_ptr<T> show(Args&&... args) {
        auto popup = r51core::ui::UIComponent::create<T>(std::forward<Args>(args)...);
        queue.displayIndependantPopup(popup);
        pump(500);
        return popup;
    }
    // An edit of the small template's art.
    static Edit small(std::function<void(contentgen::ClipSymbolSpec&)> change) {
        // The change is captured by value, as the returned edit runs after this function has
        // ended. Symbols with other names stay as they are.
        return [change](contentgen::ClipLibrarySpec& spec) {
            for (auto& s : spec.symbols) {
                if (s.name == "GenericPopup") {
                    change(s);
                }
            }
        };
    }
};

TEST_F(VessPopupTemplateSmallTest, TextsSetBeforeTheBuildAreAppliedThenAndOnlyTheLaterOnesFitted) {
    serveArt();
    auto early = r51core::ui::UIComponent::create<VessPopupTemplateSmall>();
    // There is no field yet to write to, so the popup has to keep both texts until the build.
    early->setTitle(LONG_TITLE);
    early->setMessage("Hello");
    queue.displayIndependantPopup(early);
    pump(500);
    ASSERT_TRUE(early->built());
    EXPECT_EQ(early->titleField()->text(), LONG_TITLE);
    // A format without a size reads as 0 here and fails the check instead of passing for 26.
    EXPECT_EQ(early->titleField()->getTextFormat().size.value_or(0), 26) << "not fitted before the build";
    EXPECT_EQ(early->bodyField()->text(), "Hello");

    early->setTitle(LONG_TITLE);
    EXPECT_LT(early->titleField()->getTextFormat().size.value_or(0), 26) << "fitted once built";

    // A message only empties the title, also one set before.
    early->configureMessage("Only a message");
    EXPECT_EQ(early->title(), "");
    EXPECT_EQ(early->titleField()->text(), "");
    EXPECT_EQ(early->bodyField()->text(), "Only a message");
}

TEST_F(VessPopupTemplateSmallTest, TheDefaultButtonTakesTheLastConfigurationOnce) {
    serveArt();
    Log log;
    auto popup = r51core::ui::UIComponent::create<VessPopupTemplateSmall>();
    popup->configureDefaultButton("First", [&] { log.push_back("first"); });
    // Replaces both label and handler of the first call; neither "First" nor its handler may show
    // up after the build.
    popup->configureDefaultButton("Second", [&] { log.push_back("second"); });
    queue.displayIndependantPopup(popup);
    pump(500);
    auto button = popup->defaultButton();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->visible());
    EXPECT_FALSE(popup->lock()->visible()) << "the lock starts hidden";
    auto label = std::dynamic_pointer_cast<platform::TextField>(button->getChildByName("label_tf"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Second");
    click(*button);
    click(*button);
    EXPECT_EQ(log, (Log{"second", "second"})) << "a handler without a parameter runs on each click";
    popup->showLock();
    EXPECT_TRUE(popup->lock()->visible());
}

TEST_F(VessPopupTemplateSmallTest, TheCloseButtonSitsOnTheTopRightCornerUnlessHidden) {
    serveArt();
    auto popup = show();
    const auto& close = *popup->closeButton();
    const auto& bg = *popup->background();
    EXPECT_TRUE(close.visible());
    EXPECT_GT(close.width(), 0);
    // The button's centre lies on the corner: with a background from x 0 to 600 and a button 40
    // wide, x is 580 and half of it sticks out. The next check does the same upwards from the top
    // edge.
    EXPECT_DOUBLE_EQ(close.x(), bg.x() + bg.width() - close.width() / 2);
    EXPECT_DOUBLE_EQ(close.y(), bg.y() - close.height() / 2);
    // The positions are read before this click, because it disposes the popup that owns both
    // parts.
    click(*popup->closeButton()->sprite());
    EXPECT_TRUE(popup->isDisposed());

    auto hidden = show<TemplateInConstructor>();
    EXPECT_FALSE(hidden->closeButton()->visible());
}

TEST_F(VessPopupTemplateSmallTest, AOneButtonPopupRunsItsCallbackOnceThenCloses) {
    serveArt();
    Log log;
    // This callback reports the closing, the one set on the next line the button; the log shows
    // that the button's comes first.
    auto notice = r51core::ui::UIComponent::create<Notice>([&] { log.push_back("closed"); });
    notice->setButtonClickedCallback([&] { log.push_back("callback"); });
    queue.displayIndependantPopup(notice);
    pump(500);
    EXPECT_EQ(notice->title(), "Notice");
    EXPECT_EQ(notice->bodyField()->text(), "Something happened");
    auto button = notice->defaultButton();
    click(*button);
    // The first click has already disposed the popup. The sprite is still held here, so the second
    // click reaches it and must add nothing.
    click(*button);
    EXPECT_EQ(log, (Log{"callback", "closed"}));
    EXPECT_TRUE(notice->isDisposed());
}

// Two buttons on a panel 600 wide: a gap of 60 around the middle, each straddling the bottom edge.
TEST_F(VessPopupTemplateSmallTest, TwoButtonsStandLeftAndRightOfTheMiddleOnTheBottomEdge) {
    // A fixed panel size makes the expected places computable. With buttons 100 x 40 the left one
    // spans 170 to 270 from the panel's left edge, the right one starts at 330, and both have
    // their top at 280.
    serveArt(small([](contentgen::ClipSymbolSpec& s) {
        s.width = 600;
        s.height = 300;
    }));
    Log log;
    auto question = show<Question>(&log);
    const auto& bg = *question->background();
    ASSERT_DOUBLE_EQ(bg.width(), 600);
    auto& t = *question->templateSprite();
    std::vector<std::shared_ptr<platform::DisplayObject>> added;
    for (int i = 0; i < t.numChildren(); ++i) {
        // The template's own button carries a label too and is left out by its name. The rest are
        // collected in child order, which puts the left button, the one that answers "Yes", at
        // index 0.
        if (auto s = std::dynamic_pointer_cast<platform::Sprite>(t.getChildAt(i));
            s && s->getChildByName("label_tf") && s->name() != "button") {
            added.push_back(s);
        }
    }
    // An assertion rather than an expectation, as the lines below index both entries.
    ASSERT_EQ(added.size(), 2U);
    EXPECT_DOUBLE_EQ(added[1]->x() - (added[0]->x() + added[0]->width()), 60);
    // Right edge plus half the gap is the panel's middle: 170 + 100 + 30 = 300.
    EXPECT_DOUBLE_EQ(added[0]->x() + added[0]->width() + 30, bg.x() + 300);
    for (const auto& b : added) {
        EXPECT_DOUBLE_EQ(b->y() + b->height() / 2, bg.y() + bg.height());
    }
    click(*added[0]);
    EXPECT_EQ(log, (Log{"yes"}));
    EXPECT_TRUE(question->isDisposed());
}

// Bad art never crashes: a required part missing goes down the asset-failure path (refresh popup,
// code 1); the default button and the lock on art without them are logged and do nothing.
TEST_F(VessPopupTemplateSmallTest, MissingPartsOfTheArt) {
    // Takes out the nested clips, the button and the lock among them, but leaves the text boxes,
    // so the popup can still be built.
    serveArt(small([](contentgen::ClipSymbolSpec& s) { s.nested.clear(); }));
    auto popup = r51core::ui::UIComponent::create<VessPopupTemplateSmall>();
    popup->configureDefaultButton("OK", [] {});
    queue.displayIndependantPopup(popup);
    pump(500);
    popup->showLock();
    EXPECT_TRUE(popup->built());
    // 0 means that no refresh popup was opened: these parts are optional.
    EXPECT_EQ(refreshCode(), 0);
    EXPECT_TRUE(logger->has("no \"button\""));
    EXPECT_TRUE(logger->has("no \"lock\""));
    EXPECT_TRUE(queue.isStaged(popup));
}

TEST_F(VessPopupTemplateSmallTest, ARequiredPartMissingOpensTheRefreshPopup) {
    serveArt(small([](contentgen::ClipSymbolSpec& s) {
        std::erase_if(s.boxes, [](const auto& t) { return t.name == "body_text"; });
    }));
    auto popup = show();
    EXPECT_EQ(refreshCode(), 1);
    EXPECT_FALSE(popup->built());
    // The build stopped, so both setters run on a popup that was never finished and must cope with
    // that.
    popup->setMessage("still no crash");
    popup->configureMessage("nor here", "title");
    EXPECT_TRUE(queue.isStaged(popup));
}

} // namespace
