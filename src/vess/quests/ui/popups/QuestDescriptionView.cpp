/*
 * Draws the macro quest description and keeps it up to date. Whatever changes the content goes
 * through refresh, which looks up the static record and passes it to the title, task rows, banner
 * and rewards bar, skipping those that don't exist yet. The widgets come in stages: the row holder
 * in addAssetsRequired, the rest in onAssetsArrived, which ends with the refresh that fills them.
 * updateLayout then places the ornaments, rewards and task list from the current sizes. The close
 * button either closes the parent popup or starts the quest's video.
 */
#include "vess/quests/ui/popups/QuestDescriptionView.h"

#include <algorithm>
#include <utility>

#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/ValueText.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/Popup.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/components/rewards/RewardsBar.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/quests/datatypes/QuestCategoryTypeEnum.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/managers/QuestStaticData.h"
#include "vess/quests/managers/VideoInstance.h"
#include "vess/quests/ui/components/QuestActionTile.h"
#include "vess/quests/ui/components/QuestPopupBanner.h"
#include "vess/quests/ui/components/T2ExpirationPopupBanner.h"
#include "vess/quests/ui/popups/QuestDescriptionPopup.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/layout/ColumnScrollContainer.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/views/backgrounds/PopupBackground.h"

namespace vess::quests::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<QuestDescriptionView>(
        QuestDescriptionView::QUALIFIED_NAME, {});
    return true;
}();

using vess::crafts::ui::components::rewards::RewardsBar;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::popups::PopupBackground;
using vess::ui::popups::PopupCloseButton;

// Free space below the task list, in addition to the rewards row; multiplied by scaleFactor where
// it is used.
constexpr double FOOTER_MARGIN = 40;
// The rewards row's height below the task list.
constexpr double FOOTER_HEIGHT = 96;
// Space between the title and the ornament on either side.
constexpr double ORNAMENT_GAP = 10;
constexpr double TITLE_POPUP_MARGIN = 400;
constexpr double ROW_SPACING = 6;
} // namespace

QuestDescriptionView::QuestDescriptionView(ConstructionKey key, UserMacroQuest quest)
    // The page brings its own close button.
    : PopupViewBase(key, false), userMacroQuest_(std::move(quest)) {
    // No art exists at this point, so this only finds the record and stores the title. The refresh
    // after the art arrives does the visible part.
    refresh();
}

void QuestDescriptionView::setMacroQuest(const UserMacroQuest& quest) {
    userMacroQuest_ = quest;
    refresh();
}

// May be called at any stage. Without a quest, or after disposal, it does nothing; if the record
// isn't found, the title, rows and rewards already shown stay as they are.
void QuestDescriptionView::refresh() {
    if (!userMacroQuest_ || isDisposed()) {
        return;
    }
    const auto* data = managers::QuestManager::instance().questStaticData();
    macroQuestTypeVO_ =
        data ? data->getMacroQuestTypeVOByKey(backend::VO::textOf(userMacroQuest_->macro_quest_type_key))
             : nullptr;
    if (!macroQuestTypeVO_) {
        return;
    }
    setTitle(macroQuestTypeVO_->title());
    addQuests(macroQuestTypeVO_);
    if (_banner) {
        _banner->setMacroQuestTypeVO(macroQuestTypeVO_);
    }
    // The bar is made in addViewFooter, so earlier calls leave the rewards to the refresh that
    // ends onAssetsArrived.
    if (_rewardsBar) {
        _rewardsBar->setItems(managers::QuestManager::instance().getRewardItemAmountList(
            backend::VO::textOf(macroQuestTypeVO_->key)));
        invalidate();
    }
}

void QuestDescriptionView::setTitle(const std::optional<std::string>& value) {
    // Stored even while there is no text field; a missing title becomes an empty one.
    title_ = value.value_or(std::string());
    if (!titleTf_) {
        return;
    }
    titleTf_->setText(*title_);
    auto host = hostPopup.lock();
    // The limit depends on the host's width, so the title is shrunk only while the host is staged.
    // At a scaleFactor of 1, a host 1000 wide allows 600: a title of 700 is shrunk towards 600,
    // while one of 500 has its own width as the limit and keeps its size.
    if (host && r51core::popups::PopupManager::instance().isStaged(host)) {
        const double limit = std::min(titleTf_->width(), host->width() - TITLE_POPUP_MARGIN * scaleFactor);
        // One point at a time: the title is the page's largest text and should lose as little as it can.
        (void)vess::ui::GameText::shrinkTextSizeToWidth(*titleTf_, limit, 1, MIN_TITLE_SIZE);
    }
    if (auto* parent = titleTf_->parent()) {
        // Centres the title in the parent's own units, which is why the parent's width is divided
        // by its scale. A parent 800 wide at scale 2 is 400 inside, so a title 100 wide goes to x
        // 150. The tiny lower bound prevents a division by zero.
        titleTf_->setX((parent->width() / std::max(parent->scaleX(), 1e-9) - titleTf_->width()) / 2);
    }
    invalidate();
}

void QuestDescriptionView::registerListeners() {
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Assigning to the scoped listener replaces an earlier registration. It is released when the
    // view leaves the stage and again on disposal.
    refreshListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::QuestEvent::REFRESH_CURRENT_QUEST_SCREEN, [this, weak](platform::Event&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                refresh();
            }
        });
}

void QuestDescriptionView::removeListeners() {
    refreshListener_.reset();
}

void QuestDescriptionView::onStageLost() {
    removeListeners();
    PopupViewBase::onStageLost();
}

void QuestDescriptionView::setBannerComponent(const std::shared_ptr<platform::DisplayObject>& clip) {
    // The old banner is disposed before its clip is replaced. A null clip leaves the page without
    // a banner, which refresh allows for.
    if (_banner) {
        _banner->dispose();
        _banner.reset();
    }
    _bannerClip = clip;
    if (_bannerClip) {
        // The record may still be null here; a later refresh hands the banner the one it finds.
        _banner = r51core::assets::WaitingForAssetsSprite::create<components::QuestPopupBanner>(
            _bannerClip, macroQuestTypeVO_);
    }
}

void QuestDescriptionView::addAssetsRequired() {
    // Made before the art is there, because onAssetsArrived positions this holder and adds it to
    // the page without checking for it.
    _questTileHolder = r51core::assets::WaitingForAssetsSprite::create<vess::ui::ColumnScrollContainer>(
        vess::ui::ScrollContainer::Y_AXIS, nullptr, r51core::ui::Align::TOP);
    _questTileHolder->enableSwipeAction(false);
    _questTileHolder->setSpacing(ROW_SPACING * scaleFactor);
    _background = createBackground();
    if (_background) {
        waitForChild(_background);
    }
    addAssetToDownload(VessAssetDescriptorEnum::questListView());
    PopupViewBase::addAssetsRequired();
}

std::shared_ptr<PopupBackground> QuestDescriptionView::createBackground() {
    return r51core::assets::WaitingForAssetsSprite::create<PopupBackground>(
        VessAssetDescriptorEnum::questListBG());
}

void QuestDescriptionView::onAssetsArrived() {
    _questListView = getClipAsset(VessAssetDescriptorEnum::questListView(), nullptr, false);
    // Without the page art the host is told and the base step still runs, but no listener is
    // registered and no widgets are built.
    if (!_questListView) {
        if (auto host = std::dynamic_pointer_cast<vess::ui::popups::VessPopup>(hostPopup.lock())) {
            host->onArtIncomplete();
        }
        PopupViewBase::onAssetsArrived();
        return;
    }
    auto* page = _questListView.get();
    page->gotoAndStop(1);
    setBannerComponent(page->getChildByName("banner_mc"));
    if (auto art = std::dynamic_pointer_cast<platform::Sprite>(page->getChildByName("close_btn"))) {
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        // The page's own clip serves as the button's art, and a press goes to closeFromButton,
        // which picks between closing and playing the video.
        pageCloseBtn_ = r51core::assets::WaitingForAssetsSprite::create<PopupCloseButton>(
            [this, weak] {
                if (auto self = weak.lock(); self && !isDisposed()) {
                    closeFromButton();
                }
            },
            art);
    } else {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "[object QuestDescriptionView]",
                                   "the page has no \"close_btn\"", "onAssetsArrived");
    }
    titleLeft_mc = page->getChildByName("titleLeft_mc");
    titleRight_mc = page->getChildByName("titleRight_mc");
    _tileAreaMc = page->getChildByName("tileArea_mc");
    _rewardsArea = page->getChildByName("rewardsArea_mc");
    titleTf_ = vess::ui::GameText::createFromChild(page, "title_tf");
    if (titleTf_) {
        // The field's width then follows its text, and both the centring in setTitle and the
        // ornament positions rely on that width.
        titleTf_->setAutoSize("center");
    }
    // The drawn tile area gives the holder its first box. The position stays, but
    // updateScrollContainer later works out the height afresh.
    if (_tileAreaMc) {
        _questTileHolder->setX(_tileAreaMc->x());
        _questTileHolder->setY(_tileAreaMc->y());
        _questTileHolder->setExplicitWidth(_tileAreaMc->width());
        _questTileHolder->setExplicitHeight(_tileAreaMc->height());
    }
    // Holder and tile area share the page as parent, so the area's coordinates can be used
    // unchanged.
    page->addChild(_questTileHolder);
    // Added before the page, so that it is drawn behind it.
    if (_background) {
        addChild(_background);
    }
    addChild(_questListView);
    addViewFooter();
    registerListeners();
    setSize(_questListView->width(), _questListView->height());
    PopupViewBase::onAssetsArrived();
    // Comes last, when the title field, holder, banner and rewards bar have been set up and can
    // take the quest's data.
    refresh();
}

void QuestDescriptionView::addViewFooter() {
    _rewardsBar = r51core::assets::WaitingForAssetsSprite::create<RewardsBar>();
    if (_questListView) {
        _questListView->addChild(_rewardsBar);
    }
}

// The ornaments are placed from the title's current position and width, so this has to follow any
// change of title; setTitle calls invalidate for that reason. With a title at x 200, 300 wide, and
// a gap of 10, a left ornament 50 wide goes to 140 and the right one to 510.
void QuestDescriptionView::updateLayout() {
    PopupViewBase::updateLayout();
    if (titleTf_) {
        if (titleLeft_mc) {
            titleLeft_mc->setX(titleTf_->x() - ORNAMENT_GAP * scaleFactor - titleLeft_mc->width());
        }
        if (titleRight_mc) {
            titleRight_mc->setX(titleTf_->x() + titleTf_->width() + ORNAMENT_GAP * scaleFactor);
        }
    }
    alignFooter();
    updateScrollContainer();
}

void QuestDescriptionView::alignFooter() {
    if (!_rewardsBar || !_rewardsArea) {
        return;
    }
    // The bar centres its items both ways in the area it is given.
    _rewardsBar->setX(_rewardsArea->x());
    _rewardsBar->setY(_rewardsArea->y());
    _rewardsBar->setSize(_rewardsArea->width(), _rewardsArea->height());
}

void QuestDescriptionView::updateScrollContainer() {
    if (!_questTileHolder || !_questListView || !_tileAreaMc) {
        return;
    }
    const double footer = _rewardsBar ? FOOTER_HEIGHT : 0;
    // At a scaleFactor of 1, a page 700 high with the tile area at y 150 leaves 700 - 96 - 150 -
    // 40 = 414 for the list. A page too short for all of this gives 0 instead of a negative
    // height.
    _questTileHolder->setExplicitHeight(
        std::max(0.0, _questListView->height() - footer - _tileAreaMc->y() - FOOTER_MARGIN * scaleFactor));
    _questTileHolder->setExplicitWidth(_tileAreaMc->width());
}

// The vector holds its own reference to each row, so a row outlives its removal from the holder
// and can still be disposed.
void QuestDescriptionView::disposeRows() {
    for (const auto& row : rows_) {
        if (_questTileHolder) {
            _questTileHolder->removeChild(row);
        }
        row->dispose();
    }
    rows_.clear();
}

void QuestDescriptionView::addQuests(const Macro& type) {
    // Calls made before the page art exists stop here, as the row holder may not have been created
    // either.
    if (!_questListView || !type) {
        return;
    }
    // The rows are rebuilt from scratch on each refresh, so tasks are neither doubled nor left
    // over from the previous quest.
    disposeRows();
    const std::string macroKey = backend::VO::textOf(type->key);
    for (const auto& task : type->quests) {
        if (!task) {
            continue;
        }
        auto row = r51core::assets::WaitingForAssetsSprite::create<components::QuestActionTile>(
            nullptr, backend::VO::textOf(task->key), macroKey);
        _questTileHolder->addChild(row);
        rows_.push_back(row);
        // Both conditions must hold: a play-video task inside the one macro quest named by
        // VIDEO_QUEST. The close button then leads to the video instead of a plain close.
        if (task->quest_category == vess::quests::datatypes::QuestCategoryTypeEnum::PLAY_VIDEO &&
            macroKey == VIDEO_QUEST) {
            closePlaysVideo_ = true;
        }
    }
}

void QuestDescriptionView::closeFromButton() {
    if (closePlaysVideo_) {
        playQuestVideo();
        return;
    }
    closeParentPopup();
}

void QuestDescriptionView::playQuestVideo() {
    // Kept as the quest's tutorial expects it: no "POPUP_CLOSE_BUTTON_CLICKED" on this path.
    auto keep = weak_from_this().lock();
    // The description is removed only once the manager reports that the video was started.
    if (managers::QuestManager::instance().tryPlayVideoQuest(macroQuestTypeVO_)) {
        (void)r51core::popups::PopupManager::instance().killActiveOfType<QuestDescriptionPopup>();
    }
}

void QuestDescriptionView::dispose() {
    if (isDisposed()) {
        return;
    }
    // Rows go first, while the holder they are removed from still exists. The members are released
    // after the base disposal, and a second call returns at the top.
    disposeRows();
    removeListeners();
    if (pageCloseBtn_) {
        pageCloseBtn_->dispose();
    }
    PopupViewBase::dispose();
    pageCloseBtn_.reset();
    _questTileHolder.reset();
    _rewardsBar.reset();
    _background.reset();
    _questListView.reset();
    _tileAreaMc.reset();
    _rewardsArea.reset();
    titleLeft_mc.reset();
    titleRight_mc.reset();
    // The banner is disposed here by the view itself, after the base, and its clip is let go last.
    if (_banner) {
        _banner->dispose();
    }
    _banner.reset();
    _bannerClip.reset();
}

} // namespace vess::quests::ui::popups
