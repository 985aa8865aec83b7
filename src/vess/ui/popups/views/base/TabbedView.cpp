/*
 * Gives a page a tab row above a paper background and divides the page's height between the two.
 * The constructor makes the row and hooks its change event, while the paper comes later with the
 * downloaded assets, so the layout has to work with either one absent. The area under the row is
 * kept in contentBounds_, and the paper is sized and placed from that rectangle.
 */
#include "vess/ui/popups/views/base/TabbedView.h"

#include "platform/core/Event.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/tabs/TabContainer.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace vess::ui::popups {

using datatypes::VessAssetDescriptorEnum;
using r51core::ui::Align;

TabbedView::TabbedView(ConstructionKey key, const TabContainerClass& tabClass) : PopupSubview(key) {
    createTabContainer(tabClass);
    audio::AudioManager::instance().CreateAudio(TAB_SOUND, audio::AudioConstants::SOUND);
}

void TabbedView::createTabContainer(const TabContainerClass& tabClass) {
    tabContainer_ = tabClass ? tabClass() : WaitingForAssetsSprite::create<TabContainer>(LayoutContainer::DIR_X);
    if (!tabContainer_) {
        return;
    }
    // The container belongs to the page, so the registration cannot outlive it.
    tabChange_ = tabContainer_->addEventListener(platform::Event::CHANGE, [this](platform::Event& e) {
        if (isDisposed()) {
            return;
        }
        playTabSound();
        onTabChanged(e);
    });
}

void TabbedView::playTabSound() {
    auto& audio = audio::AudioManager::instance();
    audio.Stop(TAB_SOUND);
    audio.Play(TAB_SOUND);
}

void TabbedView::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::paperType2());
    PopupSubview::addAssetsRequired();
}

void TabbedView::onAssetsArrived() {
    background_ = getSpriteAsset(VessAssetDescriptorEnum::paperType2(), nullptr, false);
    if (background_) {
        // Index 0 puts the paper behind whatever the page already holds, such as a tab row added
        // before the art arrived.
        addChildAt(background_, 0);
    } else {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "TabbedView",
                                   "no \"PaperType2\" in the popup art");
        showAssetFailurePopup();
    }
    PopupSubview::onAssetsArrived();
}

void TabbedView::setViewBounds(const platform::Rectangle& value) {
    PopupSubview::setViewBounds(value);
    // Starts as the whole view. A layout pass rewrites only y and height, so x and width stay as
    // set here, and a page without a tab row keeps the full area.
    contentBounds_ = value;
    if (canUpdateLayout()) {
        updateLayout();
    }
}

void TabbedView::updateLayout() {
    PopupSubview::updateLayout();
    if (tabContainer_) {
        const double space = TAB_BOTTOM_SPACE * scaleFactor;
        // The content starts a little above the row's bottom edge, so paper and tabs overlap. With
        // scale 1, a row at y 0 of height 60 and a view height of 700, y is 50 and the height is
        // 700 - 50 + 10 = 660.
        contentBounds_.y = tabContainer_->y() + tabContainer_->height() - space;
        contentBounds_.height = viewBounds_.height - contentBounds_.y + space;
        tabContainer_->setWidth(viewBounds_.width);
    }
    if (background_) {
        background_->setHeight(contentBounds_.height);
        Align::alignTo(background_.get(), contentBounds_, Align::CENTER_X | Align::TOP);
    }
    if (tabContainer_) {
        Align::alignTo(tabContainer_.get(), viewBounds_, Align::CENTER_X);
    }
}

void TabbedView::dispose() {
    if (isDisposed()) {
        return;
    }
    PopupSubview::dispose();
    tabChange_ = platform::ScopedListener();
    if (tabContainer_) {
        tabContainer_->dispose();
        tabContainer_.reset();
    }
    background_.reset();
}

} // namespace vess::ui::popups
