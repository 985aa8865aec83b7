/*
 * Swaps the footer of the description page for the chain's progress bar and fits the layout to it.
 * The bar is not made here: a derived view must fill `_progressBar` before the footer is added, or
 * the footer stays empty. Placement hangs on the page's own areas, so each layout step returns
 * early while its parts are absent.
 */
#include "vess/quests/ui/popups/TiledQuestDescriptionView.h"

#include <algorithm>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/display/MovieClip.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/quests/ui/components/TiledQuestProgressBar.h"
#include "vess/ui/layout/ColumnScrollContainer.h"
#include "vess/ui/popups/views/backgrounds/PopupBackground.h"

namespace vess::quests::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<TiledQuestDescriptionView>(
        TiledQuestDescriptionView::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

TiledQuestDescriptionView::TiledQuestDescriptionView(ConstructionKey key, UserMacroQuest quest)
    : QuestDescriptionView(key, std::move(quest)) {}

std::shared_ptr<vess::ui::popups::PopupBackground> TiledQuestDescriptionView::createBackground() {
    return r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::PopupBackground>(
        vess::datatypes::VessAssetDescriptorEnum::t4QuestPageView());
}

void TiledQuestDescriptionView::addViewFooter() {
    if (_progressBar && _questListView) {
        _questListView->addChild(_progressBar);
    }
}

void TiledQuestDescriptionView::alignFooter() {
    if (!_progressBar || !_rewardsArea) {
        return;
    }
    // Centres the bar over the rewards area: area x 100 and width 600 with a bar 400 wide give 100
    // + 200 / 2 = 200.
    _progressBar->setX(_rewardsArea->x() + (_rewardsArea->width() - _progressBar->getBGWidth()) / 2);
    _progressBar->setY(_rewardsArea->y() - BAR_ABOVE_AREA * scaleFactor - _progressBar->getBGHeight() / 2);
}

void TiledQuestDescriptionView::updateScrollContainer() {
    if (!_questTileHolder || !_questListView || !_tileAreaMc) {
        return;
    }
    const double bar = _progressBar ? _progressBar->getBGHeight() : 0;
    // With scaleFactor 1, a page 1000 high, a bar of 40 and the tile area at y 200 leave 1000 - 40
    // - 200 - 15 = 745. The floor of 0 keeps a short page from giving a negative height.
    _questTileHolder->setExplicitHeight(
        std::max(0.0, _questListView->height() - bar - _tileAreaMc->y() - BAR_MARGIN * scaleFactor));
    _questTileHolder->setExplicitWidth(_tileAreaMc->width());
}

void TiledQuestDescriptionView::dispose() {
    if (isDisposed()) {
        return;
    }
    if (_progressBar) {
        _progressBar->dispose();
    }
    QuestDescriptionView::dispose();
    _progressBar.reset();
}

} // namespace vess::quests::ui::popups
