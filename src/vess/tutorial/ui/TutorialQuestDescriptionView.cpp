/*
 * Fills the quest description page with the tutorial's own banner and task rows. Both overrides
 * clear what they built earlier before building again, so they can be called repeatedly. Rows take
 * their show-me callback from onCloseFunction, which therefore has to be set before addQuests()
 * builds them.
 */
#include "vess/tutorial/ui/TutorialQuestDescriptionView.h"

#include <utility>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/ValueText.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/core/ClassRegistry.h"
#include "vess/tutorial/ui/TutorialQuestActionTile.h"
#include "vess/tutorial/ui/TutorialQuestPopupBanner.h"
#include "vess/ui/layout/ColumnScrollContainer.h"

namespace vess::tutorial::ui {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<TutorialQuestDescriptionView>(
        TutorialQuestDescriptionView::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

TutorialQuestDescriptionView::TutorialQuestDescriptionView(ConstructionKey key, UserMacroQuest macroQuest)
    : QuestDescriptionView(key, std::move(macroQuest)) {}

void TutorialQuestDescriptionView::setBannerComponent(const std::shared_ptr<platform::DisplayObject>& clip) {
    // The old banner is disposed even when the new clip is null, which leaves the page without a
    // banner.
    if (_banner) {
        _banner->dispose();
        _banner.reset();
    }
    _bannerClip = clip;
    if (_bannerClip) {
        _banner = r51core::assets::WaitingForAssetsSprite::create<TutorialQuestPopupBanner>(
            _bannerClip, macroQuestTypeVO_);
    }
}

void TutorialQuestDescriptionView::addQuests(const Macro& type) {
    // Before the art the rows have nowhere to go; the base asks again once it is in.
    if (!_tileAreaMc || !_questTileHolder || !type) {
        return;
    }
    // Without this a repeated call would list each task twice. It follows the guard, so a call
    // that cannot build leaves the existing rows alone.
    disposeRows();
    const std::string macroKey = backend::VO::textOf(type->key);
    for (const auto& task : type->quests) {
        if (!task) {
            continue;
        }
        auto row = r51core::assets::WaitingForAssetsSprite::create<TutorialQuestActionTile>(
            nullptr, backend::VO::textOf(task->key), macroKey);
        // Copied as it stands now: a later change to onCloseFunction does not reach rows already
        // built.
        row->onShowFunction = onCloseFunction;
        _questTileHolder->addChild(row);
        rows_.push_back(row);
    }
}

} // namespace vess::tutorial::ui
