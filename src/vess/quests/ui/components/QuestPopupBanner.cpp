/*
 * Drives a quest popup's banner: its colour follows the kingdom's tier and its bar shows how far
 * the kingdom's quests have come. Once constructed, it looks up the named parts in the sprite it
 * was given, then refreshes; setting another macro quest refreshes again without repeating the
 * lookup. Each refresh picks the colour first and then counts progress, or hides the banner for
 * world and side quests. Parts the sprite lacks stay null and are skipped.
 */
#include "vess/quests/ui/components/QuestPopupBanner.h"

#include <algorithm>
#include <utility>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/ValueText.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/managers/QuestStaticData.h"
#include "vess/ui/base/components/ProgressBarFrameComponent.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::quests::ui::components {

namespace {
using backend::VO::textOf;

constexpr const char* TYPE_T4 = "t4";
constexpr const char* TYPE_REVISIT = "revisit";
constexpr const char* TYPE_NORMAL = "normal";
} // namespace

QuestPopupBanner::QuestPopupBanner(ConstructionKey key, std::shared_ptr<platform::DisplayObject> sprite,
                                   Macro macroQuestTypeVO)
    : SpriteHolder(key, std::move(sprite)), macroQuestTypeVO_(std::move(macroQuestTypeVO)) {}

void QuestPopupBanner::constructed() {
    SpriteHolder::constructed();
    if (sprite_) {
        createUI();
    }
}

void QuestPopupBanner::setMacroQuestTypeVO(Macro value) {
    macroQuestTypeVO_ = std::move(value);
    refresh();
}

void QuestPopupBanner::createUI() {
    // A sprite that cannot hold children has no parts to find, so the banner is left as it is.
    auto* art = dynamic_cast<platform::DisplayObjectContainer*>(sprite_.get());
    if (art == nullptr) {
        return;
    }
    blue_ = art->getChildByName("blue_mc");
    purple_ = art->getChildByName("purple_mc");
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(art->getChildByName("progress_mc"))) {
        progressBar_ =
            r51core::assets::WaitingForAssetsSprite::create<vess::ui::ProgressBarFrameComponent>(clip);
        progressBar_->labelTf = vess::ui::GameText::createFromChild(art, "perc_tf");
    }
    label_ = vess::ui::GameText::createFromChild(art, "label_tf");
    if (label_) {
        // The width is taken before the text changes, as it is the room the title must fit and the
        // space it is centred in. If the fitted label is 160 wide in a room of 200, it moves right
        // by 20.
        const double width = label_->width();
        label_->setWordWrap(false);
        label_->setMultiline(false);
        label_->setText(r51core::managers::I18nManager::instance().getGenericText(TITLE_TEXT));
        (void)vess::ui::GameText::shrinkTextSizeToWidth(*label_, width);
        label_->setX(label_->x() + (width - label_->width()) / 2);
    }
    refresh();
}

void QuestPopupBanner::refresh() {
    // Also protects showProgress, which uses the macro quest and the sprite without checking them.
    if (!macroQuestTypeVO_ || !sprite_ || isDisposed()) {
        return;
    }
    const auto island = vess::managers::islands::UserIslandManager::instance().getIslandInfo(
        textOf(macroQuestTypeVO_->kingdom));
    // An unknown kingdom counts as not tier 2 and gets the blue banner.
    setIsT2(island && island->isTier2());
    showProgress();
}

void QuestPopupBanner::setIsT2(bool value) {
    if (purple_) {
        purple_->setVisible(value);
    }
    if (blue_) {
        blue_->setVisible(!value);
    }
}

void QuestPopupBanner::showProgress() {
    const auto& macro = *macroQuestTypeVO_;
    if (macro.isWorldQuest() || macro.isSideQuest()) {
        sprite_->setVisible(false);
        return;
    }
    // Shown again explicitly, because an earlier macro quest may have hidden the sprite.
    sprite_->setVisible(true);
    const std::string kingdom = textOf(macro.kingdom);
    const auto& quests = managers::QuestManager::instance();
    const auto* data = quests.questStaticData();
    auto& revisits = vess::kingdomrevisits::KingdomRevisitsManager::instance();
    const std::string here =
        vess::managers::islands::UserIslandManager::instance().getActiveIsland().value_or("");
    int total = 0;
    if (macro.type == TYPE_T4) {
        const auto* list = data ? data->getT4MacroQuestsByKingdom(kingdom) : nullptr;
        total = list ? static_cast<int>(list->size()) : 0;
    } else if (macro.type == TYPE_REVISIT) {
        total = revisits.getMacroQuestTotalCountForKingdomRevisits();
    } else {
        const auto* list = data ? data->getNormalMacroQuestsByKingdom(kingdom) : nullptr;
        total = list ? static_cast<int>(list->size()) : 0;
    }
    // Starts from "all done" and is lowered by the active quests. The lowest priority among them
    // decides: with 10 in total and active priorities 4 and 6, 3 are done. With no active quest
    // that counts, the bar is full.
    int done = total;
    for (const auto& listed : quests.getActiveUserMacroQuestsForKingdom(kingdom)) {
        const auto record = listed ? quests.getStaticQuestData(*listed) : nullptr;
        // World quests and types other than normal and tier-4 do not lower the count.
        if (!record || record->isWorldQuest() || (record->type != TYPE_NORMAL && record->type != TYPE_T4)) {
            continue;
        }
        done = std::min(done, record->priority - 1);
    }
    // A revisit active on the player's current island replaces the count taken from priorities
    // with its own index.
    if (!here.empty() && revisits.isRevisitActive(here)) {
        done = revisits.getActiveQuestIndex();
    }
    // An active quest of priority 0 would otherwise give -1.
    done = std::max(done, 0);
    // Nothing to count: a bar of 0 of 0 would read as full.
    if (total <= 0 || !progressBar_) {
        return;
    }
    lastDone_ = done;
    lastTotal_ = total;
    progressBar_->setProgress(done, total);
}

void QuestPopupBanner::dispose() {
    // A second call returns here, before anything is disposed twice.
    if (isDisposed()) {
        return;
    }
    // The bar is created by this class and not added as a child here, so it is disposed by hand
    // before its reference is dropped.
    if (progressBar_) {
        progressBar_->dispose();
    }
    SpriteHolder::dispose();
    progressBar_.reset();
    blue_.reset();
    purple_.reset();
    label_.reset();
}

} // namespace vess::quests::ui::components
