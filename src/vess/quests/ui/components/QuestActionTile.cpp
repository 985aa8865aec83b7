/*
 * Builds one task row from a downloaded clip and carries out the taps on its buttons. The
 * constructor only looks up the records; when the art arrives, the named parts are bound, the
 * buttons set up, and the player's progress decides between the open and the done look. Skipping
 * marks the shared task record, sends the request and waits for one of two answers, which either
 * completes the row or makes its buttons usable again. Those answers and the picture may come
 * after the row has gone, so their callbacks hold a weak reference and check for disposal before
 * touching it.
 */
#include "vess/quests/ui/components/QuestActionTile.h"

#include <algorithm>
#include <utility>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/UserQuestVO.h"
#include "backend/VO/ValueText.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/core/IntConversion.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/utils/Layout.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/QuestEvent.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/quests/datatypes/QuestCategoryTypeEnum.h"
#include "vess/quests/helpers/QuestLinkHelper.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/managers/QuestStaticData.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::quests::ui::components {

namespace {
using backend::VO::textOf;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::ui::VessButton;

// A null parent, a missing child and a child of another type all come back as null, so callers
// have one thing to test.
template <class T> std::shared_ptr<T> part(const platform::DisplayObjectContainer* parent, const char* name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}

void show(const std::shared_ptr<platform::Sprite>& button, bool visible) {
    if (button) {
        button->setVisible(visible);
    }
}

std::string genericText(const char* key) {
    return r51core::managers::I18nManager::instance().getGenericText(key);
}
} // namespace

QuestActionTile::QuestActionTile(ConstructionKey key, platform::DisplayObjectContainer* holder,
                                 std::string questTypeKey, std::string macroQuestTypeKey)
    : UIComponentSprite(key), questTypeKey_(std::move(questTypeKey)),
      macroQuestTypeKey_(std::move(macroQuestTypeKey)), holder_(holder) {
    setName(questTypeKey_);
    // Without static data both records stay null, and the later steps test for that.
    if (const auto* data = managers::QuestManager::instance().questStaticData()) {
        questTypeVO_ = data->getQuestTypeVOByKey(questTypeKey_);
        macroQuestTypeVO_ = data->getMacroQuestTypeVOByKey(macroQuestTypeKey_);
    }
}

// This getter and the three below give an empty string for a missing field as well as for a blank
// one.
std::string QuestActionTile::titleText() const {
    return titleTf_ ? titleTf_->text() : std::string();
}

std::string QuestActionTile::hintText() const {
    return labelTf_ ? labelTf_->text() : std::string();
}

std::string QuestActionTile::progressText() const {
    return progressTf_ ? progressTf_->text() : std::string();
}

std::string QuestActionTile::skipCostText() const {
    return skipCostTf_ ? skipCostTf_->text() : std::string();
}

void QuestActionTile::addAssetsRequired() {
    // Must name the same descriptor that onAssetsArrived() fetches.
    addAssetToDownload(VessAssetDescriptorEnum::questListTile());
    UIComponentSprite::addAssetsRequired();
}

void QuestActionTile::onAssetsArrived() {
    art_ = getClipAsset(VessAssetDescriptorEnum::questListTile(), nullptr, false);
    // Without art the arrival is still passed to the base class, but the row is not handed to its
    // holder and its parts stay null.
    if (!art_) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "[object QuestActionTile]",
                                   "no task row art", "onAssetsArrived");
        UIComponentSprite::onAssetsArrived();
        return;
    }
    art_->gotoAndStop(1);
    imageHolder_ = part<platform::DisplayObjectContainer>(art_.get(), "imageHolder_mc");
    checkmark_ = art_->getChildByName("checkmark_mc");
    titleTf_ = vess::ui::GameText::createFromChild(art_.get(), "title_tf");
    labelTf_ = vess::ui::GameText::createFromChild(art_.get(), "label_tf");
    progressTf_ = vess::ui::GameText::createFromChild(art_.get(), "progress_tf");
    setUpButtons();
    // Hides the checkmark before fillData() may show it; in the opposite order a finished task
    // would lose its mark. The buttons are made earlier still, because fillData() changes their
    // visibility.
    updateUI();
    fillData();
    addChild(art_);
    if (holder_ != nullptr) {
        // shared_from_this() needs an owning shared_ptr, which does not exist yet in the
        // constructor. The raw holder pointer is forgotten right after its one use.
        holder_->addChild(shared_from_this());
        holder_ = nullptr;
    }
    UIComponentSprite::onAssetsArrived();
}

void QuestActionTile::updateUI() {
    if (checkmark_) {
        checkmark_->setVisible(false);
    }
}

void QuestActionTile::setUpButtons() {
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Turns a member function into an event handler. The locked reference keeps the row alive
    // during the call, and the disposal check covers a row that is still referenced but already
    // torn down.
    auto guarded = [this, weak](void (QuestActionTile::*method)()) {
        return [this, weak, method](platform::Event&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                (this->*method)();
            }
        };
    };
    skipBtn_ = VessButton::createFromChild(art_.get(), "skip_btn");
    // Gets no handler here, unlike the view button below: armShowMe() attaches its tap as a single
    // use.
    showMeBtn_ = VessButton::createFromChild(art_.get(), "show_btn", "label_tf", genericText(SHOW_ME_TEXT),
                                             true, nullptr, "", "", true);
    // View story may be tapped again and again while the popup stays.
    viewMeBtn_ =
        VessButton::createFromChild(art_.get(), "view_btn", "label_tf", genericText(VIEW_TEXT), true,
                                    guarded(&QuestActionTile::onPlayStoryButtonClicked), "", "", true);
    playVideoBtn_ = VessButton::createFromChild(art_.get(), "playVideo_btn");
    if (skipBtn_) {
        skipLabelTf_ = vess::ui::GameText::createFromChild(skipBtn_.get(), "label_tf");
        skipCostTf_ = vess::ui::GameText::createFromChild(skipBtn_.get(), "cost_tf");
    }
    armSkip();
    armShowMe();
    if (playVideoBtn_) {
        VessButton::makeSingleUse(playVideoBtn_, "", [this, weak] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onVideoButtonClicked();
            }
        });
    }
    // A task already marked as skipped has its button disabled here; fillData() then hides it
    // along with the rest of the done state.
    if (questTypeVO_ && questTypeVO_->quest_skipped && skipBtn_) {
        VessButton::disableButton(skipBtn_);
    }
    // Starting visibility only: fillData() shows this button if the task has a link, and hides
    // Skip if the task is done or has no price.
    show(showMeBtn_, false);
    show(viewMeBtn_, isPlayStoryQuest());
    show(playVideoBtn_, isVideoQuest());
    show(skipBtn_, !isVideoQuest());
    checkForTutorialArrow();
}

// Called at set-up and again from enableSkipAndShowMe(), because a single-use button needs a fresh
// handler after its tap.
void QuestActionTile::armSkip() {
    if (!skipBtn_) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    VessButton::makeSingleUse(skipBtn_, "", [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            onSkipClicked();
        }
    });
}

void QuestActionTile::armShowMe() {
    if (!showMeBtn_) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    VessButton::makeSingleUse(showMeBtn_, "", [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            onShowMeClicked();
        }
    });
}

// Decides between two buttons: a video task offers Play video and never Skip. False without a
// record.
bool QuestActionTile::isVideoQuest() const {
    return questTypeVO_ && questTypeVO_->quest_category == datatypes::QuestCategoryTypeEnum::PLAY_VIDEO;
}

bool QuestActionTile::isPlayStoryQuest() const {
    return questTypeVO_ && questTypeVO_->quest_category == datatypes::QuestCategoryTypeEnum::PLAY_STORY;
}

void QuestActionTile::fitTitle(const std::string& title) {
    // The width is read before the text changes, as both the shrinking and the wrapping test
    // measure against it.
    const double width = titleTf_->width();
    titleTf_->setText(title);
    const unsigned authored = platform::toUint32(titleTf_->defaultTextFormat().size.value_or(0));
    // Whole-number division rounds down: an authored size of 20 gives 15, and 18 gives 13.
    const unsigned readable = authored * MIN_TITLE_SIZE_PERCENT / 100;
    (void)vess::ui::GameText::shrinkTextSizeToWidth(*titleTf_, width, 2, readable);
    // The fit's own measure: the text and its two 2-pixel gutters.
    if (titleTf_->textWidth() + 4 <= width) {
        return;
    }
    // Still too wide at the smallest readable size: the title runs over lines of its width, and
    // the hint moves down below it.
    titleTf_->setWordWrap(true);
    titleTf_->setMultiline(true);
    // Lets the field's height follow its lines, so it has to be set before the height is read
    // below.
    titleTf_->setAutoSize("left");
    if (labelTf_) {
        // The hint only ever moves down. With the title at 10 and 40 high, a hint at 30 goes to
        // 50, while one at 60 stays.
        labelTf_->setY(std::max(labelTf_->y(), titleTf_->y() + titleTf_->height()));
    }
}

void QuestActionTile::fillData() {
    if (!questTypeVO_) {
        return;
    }
    if (labelTf_) {
        labelTf_->setText(questTypeVO_->hint());
    }
    if (titleTf_) {
        fitTitle(questTypeVO_->title());
    }
    const auto progress = managers::QuestManager::instance().getUserQuestVOByQuestAndMacroQuestTypeKey(
        questTypeKey_, macroQuestTypeKey_);
    // No progress record counts as zero. With a threshold of 3, a count of 2 is open and reads
    // "2/3", while 3 or more is done and reads "3/3"; a threshold of 0 is done from the start.
    const std::uint32_t count = progress ? progress->count : 0;
    const std::uint32_t threshold = questTypeVO_->threshold;
    if (count < threshold) {
        if (questTypeVO_->show_link != 0) {
            addShowMeButton();
        }
        const std::int32_t price = questTypeVO_->real_cash_cost_int();
        if (price > 0) {
            addCompleteNowButton(price);
        } else {
            // Without a positive price there is nothing to buy, so the button shown by
            // setUpButtons() is taken away.
            show(skipBtn_, false);
        }
        if (progressTf_) {
            // A task needing a single step shows no counter while open, rather than "0/1".
            progressTf_->setText(threshold > 1 ? std::to_string(count) + "/" + std::to_string(threshold)
                                               : "");
        }
        // Comes last in this branch, so that it overrides the buttons and progress text set just
        // above.
        if (questTypeVO_->quest_skipped) {
            showDoneState();
        }
    } else {
        showDoneState();
    }
    loadIcon();
}

void QuestActionTile::loadIcon() {
    const auto* data = managers::QuestManager::instance().questStaticData();
    const auto url = data ? data->getIconUrlForQuestTask(questTypeKey_) : std::nullopt;
    if (!url || !imageHolder_) {
        return;
    }
    // Dividing by the scale turns the holder's outer size into its own units, in which the picture
    // is placed: 120 wide at scale 1.5 is 80 inside. A scale of 0 is taken as 1 to avoid dividing
    // by zero.
    const double sx = imageHolder_->scaleX() != 0 ? imageHolder_->scaleX() : 1;
    const double sy = imageHolder_->scaleY() != 0 ? imageHolder_->scaleY() : 1;
    const double areaW = imageHolder_->width() / sx;
    const double areaH = imageHolder_->height() / sy;
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    (void)vess::managers::util::LoadImageUtil::loadImage(
        *url, nullptr, imageHolder_, areaW, areaH,
        [this, weak, areaW, areaH](const std::shared_ptr<platform::Bitmap>& bmp) {
            auto self = weak.lock();
            if (!self || isDisposed() || !bmp) {
                return;
            }
            // Covering the area: what spills over stands at the area's bottom centre.
            bmp->setX((areaW - bmp->width()) / 2);
            // In an area of 80 by 80, a bitmap of 100 by 100 goes to x -10 and y -20: it spills
            // evenly to both sides and only upwards.
            bmp->setY(areaH - bmp->height());
        },
        nullptr, r51core::ui::Layout::NO_BORDER);
}

void QuestActionTile::addShowMeButton() {
    show(showMeBtn_, true);
}

void QuestActionTile::addCompleteNowButton(std::int32_t realCashCost) {
    if (skipLabelTf_) {
        // The authored width is taken before the new text goes in, so the label is shrunk to the
        // room the art gives it.
        const double width = skipLabelTf_->width();
        skipLabelTf_->setText(genericText(SKIP_TEXT));
        (void)vess::ui::GameText::shrinkTextSizeToWidth(*skipLabelTf_, width);
        if (skipBtn_) {
            const double sx = skipBtn_->scaleX() != 0 ? skipBtn_->scaleX() : 1;
            // Centred in the button's own units: a button 150 wide at scale 1.5 is 100 inside, so
            // a label 60 wide goes to x 20.
            skipLabelTf_->setX((skipBtn_->width() / sx - skipLabelTf_->width()) / 2);
        }
    }
    if (skipCostTf_) {
        const double width = skipCostTf_->width();
        skipCostTf_->setText(std::to_string(realCashCost));
        (void)vess::ui::GameText::shrinkTextSizeToWidth(*skipCostTf_, width);
    }
    // A price alone does not bring the button up for a video task.
    show(skipBtn_, !isVideoQuest());
}

// Reached from fillData() and from a confirmed skip. The view button is left alone, so a story can
// still be opened from a finished row.
void QuestActionTile::showDoneState() {
    done_ = true;
    if (checkmark_) {
        checkmark_->setVisible(true);
    }
    show(playVideoBtn_, false);
    show(showMeBtn_, false);
    show(skipBtn_, false);
    if (progressTf_ && questTypeVO_) {
        const std::string threshold = std::to_string(questTypeVO_->threshold);
        // Written from the threshold and not the count, because a skipped task may have stood at
        // "1/3" and must now read "3/3".
        progressTf_->setText(threshold + "/" + threshold);
    }
}

void QuestActionTile::onShowMeClicked() {
    // The link closes the popup, which disposes this row: keep what it needs.
    auto self = shared_from_this();
    const auto task = questTypeVO_;
    const auto macro = macroQuestTypeVO_;
    helpers::QuestLinkHelper::onShowLink(task, macro);
}

void QuestActionTile::enableSkipAndShowMe() {
    for (const auto& button : {skipBtn_, showMeBtn_}) {
        if (!button) {
            continue;
        }
        // Visibility is saved and put back around the enabling, so a Show me button hidden for
        // want of a link does not appear.
        const bool shown = button->visible();
        VessButton::enableButton(button);
        button->setVisible(shown);
    }
    armSkip();
    armShowMe();
}

void QuestActionTile::onSkipClicked() {
    if (!questTypeVO_ || !macroQuestTypeVO_) {
        return;
    }
    // Locked while the skip is being settled; enableSkipAndShowMe() frees it again if the skip
    // falls through.
    if (showMeBtn_) {
        VessButton::disableButton(showMeBtn_);
    }
    const std::int32_t price = questTypeVO_->real_cash_cost_int();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Funds are checked only for a positive price. If they fall short, the method leaves before
    // the record is marked or a request sent, and the callback given here is what makes the
    // buttons usable again.
    if (price > 0 && !UserState::instance().checkFunds(price, true, [this, weak] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                enableSkipAndShowMe();
            }
        })) {
        return;
    }
    // The mark is on the shared task record, so every row of this task built again before the
    // next start shows it done; a refused skip must take it off again.
    const auto task = questTypeVO_;
    // Marked before the request goes out, so that a refusal, however quickly it arrived, would
    // clear the mark after it was set.
    task->quest_skipped = true;
    managers::QuestManager::instance().finishQuestWithGold(
        questTypeKey_, macroQuestTypeKey_,
        [this, weak] {
            if (auto self = weak.lock(); self && !isDisposed()) {
                showDoneState();
            }
        },
        [this, weak, task] {
            // Cleared before the row is checked: the record is shared and held by this callback,
            // so the mark must come off even when the row no longer exists.
            task->quest_skipped = false;
            if (auto self = weak.lock(); self && !isDisposed()) {
                enableSkipAndShowMe();
            }
        });
    // Last: the popup may close on it and take the row with it.
    auto self = shared_from_this();
    // Announces that the skip was requested, without waiting for either callback.
    events::QuestEvent skipped(events::QuestEvent::QUEST_SKIPPED, task);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(skipped);
}

void QuestActionTile::onVideoButtonClicked() {
    // Holds the row until the method ends, since hiding the popup may release it. The popup stays
    // open if the video does not start.
    auto self = shared_from_this();
    if (managers::QuestManager::instance().tryPlayVideoQuest(macroQuestTypeVO_)) {
        helpers::QuestUIHelper::hideQuestDescriptionPopup();
    }
}

void QuestActionTile::onPlayStoryButtonClicked() {
    auto self = shared_from_this();
    if (macroQuestTypeVO_) {
        managers::QuestManager::instance().onQuestPlayStoryComplete(*macroQuestTypeVO_);
    }
    // Runs even without a macro quest record, so the tap closes the popup in either case.
    helpers::QuestUIHelper::hideQuestDescriptionPopup();
}

void QuestActionTile::dispose() {
    // Makes a second call harmless to the steps below. The text fields, picture holder and
    // checkmark are not reset here, so a non-null pointer among them does not mean the row is
    // still live; isDisposed() tells that.
    if (isDisposed()) {
        return;
    }
    holder_ = nullptr;
    UIComponentSprite::dispose();
    art_.reset();
    skipBtn_.reset();
    showMeBtn_.reset();
    viewMeBtn_.reset();
    playVideoBtn_.reset();
}

} // namespace vess::quests::ui::components
