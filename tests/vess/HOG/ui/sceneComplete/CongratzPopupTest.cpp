// The congratulation popup on the generated "FinalModal", shown through the popup queue.
#include "vess/ui/popups/CongratzPopup.h"

#include <memory>
#include <string>
#include <vector>

#include "SceneCompleteFixture.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "vess/managers/VessPopupPriorityManager.h"

namespace {

using scenecompletetest::Strings;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::popups::CongratzPopup;

// Tests that show the popup go through open(); the popup's callbacks write to log and closed, so a
// test that opens it more than once must clear both first.
class CongratzPopupTest : public scenecompletetest::SceneCompleteFixture {
protected:
    std::shared_ptr<CongratzPopup> open(const std::string& message = "Well done") {
        serveLibrariesOf({VessAssetDescriptorEnum::congratzPopup()});
        startQueue();
        // Both callbacks note whether closed was already set. A plain "continue" therefore proves
        // the order too, since a callback run after the close would log "continue after close" and
        // fail the comparison.
        auto popup = r51core::ui::UIComponent::create<CongratzPopup>(
            [this] { log.push_back(std::string("continue") + (closed ? " after close" : "")); },
            [this] { log.push_back(std::string("play again") + (closed ? " after close" : "")); }, message);
        popup->onCloseCallback = [this] { closed = true; };
        queue().displayPopup(popup);
        // Pumped before returning because callers use the buttons and the message field straight
        // away.
        pump(500);
        return popup;
    }
    static void click(platform::DisplayObject& target) {
        target.dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }
    Strings log;
    bool closed = false;
};

TEST_F(CongratzPopupTest, EachButtonCallsOnlyItsOwnCallbackOnceBeforeTheClose) {
    struct Case {
        const char* button;
        Strings log;
    };
    const std::vector<Case> cases = {{"done", {"continue"}}, {"play_again", {"play again"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        log.clear();
        closed = false;
        auto popup = open();
        ASSERT_TRUE(popup->doneButton());
        ASSERT_TRUE(popup->playAgainButton());
        auto& button = std::string(c.button) == "done" ? *popup->doneButton() : *popup->playAgainButton();
        click(button);
        // The repeated click and the one on the other button must add nothing: two entries in log,
        // such as {"continue", "continue"}, would not equal the single expected one.
        click(button);
        click(std::string(c.button) == "done" ? *popup->playAgainButton() : *popup->doneButton());
        pump(500);
        EXPECT_EQ(log, c.log);
        EXPECT_TRUE(popup->isDisposed());
        EXPECT_TRUE(closed);
    }
}

TEST_F(CongratzPopupTest, ALongMessageWrapsInsideItsField) {
    // The 200 x's form one word with no space to break at, with ordinary words after it.
    auto popup = open(std::string(40, 'w') + " " + std::string(200, 'x') + " and many more words to wrap");
    auto field = popup->messageField();
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->wordWrap());
    EXPECT_EQ(field->width(), CongratzPopup::MESSAGE_WIDTH);
    EXPECT_EQ(field->height(), CongratzPopup::MESSAGE_HEIGHT);
    EXPECT_GT(field->numLines(), 1);
    // An unset size reads as 0 and so fails against 12.
    EXPECT_EQ(field->defaultTextFormat().size.value_or(0), 12);
}

TEST_F(CongratzPopupTest, TheQueueOrdersItLastOfItsClasses) {
    // Only the last entry is compared, so classes may be added or moved before it.
    const auto& order = vess::managers::VessPopupPriorityManager::CLASS_ORDER;
    EXPECT_EQ(std::string(order.back()), CongratzPopup::QUALIFIED_NAME);
}

} // namespace
