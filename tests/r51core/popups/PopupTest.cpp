#include "r51core/popups/Popup.h"

#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "r51core/Game.h"

namespace {

using namespace popuptest;

class PopupTest : public ::testing::Test, public PopupFixture {};

TEST_F(PopupTest, AClickOnASpriteOutOfButtonModeDoesNotClose) {
    auto p = make("p");
    queue.displayPopup(p);
    auto button = std::make_shared<platform::Sprite>();
    auto keep = button->addEventListener("click", [&](platform::Event& e) { p->closeThisPopup(&e); });
    button->dispatchEvent(platform::Event("click"));
    EXPECT_EQ(queue.numStaged(), 1);
    button->setButtonMode(true);
    button->dispatchEvent(platform::Event("click"));
    EXPECT_EQ(queue.numStaged(), 0);

    auto q = make("q");
    queue.displayPopup(q);
    q->closeThisPopup();
    EXPECT_EQ(queue.numStaged(), 0);
}

TEST_F(PopupTest, CategoriesAreComparedByIdentity) {
    const PopupCategory viralTwin{"viral"};
    auto p = make("p");
    EXPECT_FALSE(p->isInCategory(PopupCategoriesEnum::VIRAL));
    p->flagAsCategory(PopupCategoriesEnum::VIRAL);
    p->flagAsCategory(PopupCategoriesEnum::CONVERSATION);
    EXPECT_TRUE(p->isInCategory(PopupCategoriesEnum::VIRAL));
    EXPECT_TRUE(p->isInCategory(PopupCategoriesEnum::CONVERSATION));
    EXPECT_FALSE(p->isInCategory(viralTwin));
    EXPECT_FALSE(p->isIdle());
    p->flagAsCategory(PopupCategoriesEnum::IDLE);
    EXPECT_TRUE(p->isIdle());
}

// Created when the factory returns; loads nothing until staged, then is centred on every load.
TEST_F(PopupTest, MadeUnloadedAndCentredOnEveryLoad) {
    r51core::Game::setAppWidth(400);
    r51core::Game::setAppHeight(300);
    auto p = make("p");
    EXPECT_EQ(log, (Log{"popupEvent_created p"}));
    EXPECT_FALSE(p->isAllReady());
    queue.displayPopup(p);
    EXPECT_DOUBLE_EQ(p->x(), 150);
    r51core::Game::setAppWidth(600);
    p->requestDownloadAndRender();
    EXPECT_DOUBLE_EQ(p->x(), 250);
    EXPECT_DOUBLE_EQ(p->y(), 125);
}

TEST_F(PopupTest, APopupThatKeepsItselfIsNotDisposedWhenItLeaves) {
    auto p = make("p");
    p->autoDisposeOnLayerChange = false;
    queue.displayPopup(p);
    queue.killPopup(p);
    EXPECT_FALSE(p->isDisposed());
    EXPECT_NE(p->display(), nullptr);
    EXPECT_TRUE(p->display()->mouseEnabled());
    EXPECT_EQ(p->parent(), nullptr);
}

} // namespace
