/*
 * Keeps icons in two containers: a list in display order of those added as children, and a map
 * that finds them by key. Adding a child extends the list and calls refreshOrder(), which a
 * derived column must override, while the map is filled separately by registerIcon(). A change of
 * selection is announced twice, at once and later. Animation requests look the icon up by key, and
 * a progress animation waits until its icon is ready.
 */
#include "vess/ui/base/BaseIconColumn.h"

#include <algorithm>

#include "backend/seams/SeamRegistry.h"
#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/core/MainLoop.h"
#include "r51core/managers/EventManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/icons/HUDQuestIcon.h"
#include "vess/ui/base/BaseIcon.h"
#include "vess/ui/components/hud/QuestColumn.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace vess::ui {

namespace {
// The world HUD's quest column while the HUD is up; asking for the HUD would make one.
std::shared_ptr<components::hud::QuestColumn> hudQuestColumn() {
    if (!huds::WorldHUD::isInstantiated()) {
        return nullptr;
    }
    const auto& sprite = huds::WorldHUD::instance()->worldHudSprite();
    return sprite ? sprite->questColumn() : nullptr;
}
} // namespace

BaseIconColumn::~BaseIconColumn() {
    // The callbacks capture this, so pending ones are cancelled here even if dispose() never ran.
    for (auto id : retries_) {
        platform::MainLoop::instance().cancel(id);
    }
}

void BaseIconColumn::populate() {
    removeAllIcons();
}

std::shared_ptr<platform::DisplayObject>
BaseIconColumn::addChild(std::shared_ptr<platform::DisplayObject> child) {
    auto added = UIComponentSprite::addChild(child);
    // The cast gives null for a child that is not an icon, and addIcon() ignores null, so such a
    // child is displayed without joining the list.
    addIcon(std::dynamic_pointer_cast<BaseIcon>(child));
    return added;
}

std::shared_ptr<platform::DisplayObject>
BaseIconColumn::addChildAt(std::shared_ptr<platform::DisplayObject> child, int index) {
    auto added = UIComponentSprite::addChildAt(child, index);
    addIcon(std::dynamic_pointer_cast<BaseIcon>(child));
    return added;
}

void BaseIconColumn::addIcon(const std::shared_ptr<BaseIcon>& iconHolder) {
    // An icon that is added again, for instance to change its depth, is not listed twice. The
    // check also ends the recursion when an override of refreshOrder() adds the icons again
    // through addChild().
    if (!iconHolder ||
        std::find(iconHolders_.begin(), iconHolders_.end(), iconHolder) != iconHolders_.end()) {
        return;
    }
    iconHolders_.push_back(iconHolder);
    refreshOrder();
}

void BaseIconColumn::refreshOrder() {
    throw platform::Error(ABSTRACT_ERROR);
}

int BaseIconColumn::compare(const BaseIcon& x, const BaseIcon& y) {
    // Compared rather than subtracted because priorities are unsigned: 1 - 2 would wrap to
    // 4294967295 instead of going below zero. Lower priorities sort first.
    if (x.priority() > y.priority()) {
        return 1;
    }
    return x.priority() < y.priority() ? -1 : 0;
}

std::shared_ptr<BaseIcon> BaseIconColumn::registerIcon(const std::shared_ptr<BaseIcon>& holder) {
    // A later icon with the same key replaces the earlier one in the map, but both stay in the
    // list if both were added.
    icons_[holder->getUniqueKey()] = holder;
    return holder;
}

std::shared_ptr<BaseIcon> BaseIconColumn::getIcon(const std::string& key) const {
    auto it = icons_.find(key);
    return it == icons_.end() ? nullptr : it->second;
}

void BaseIconColumn::removeIcon(const std::string& iconKey) {
    auto it = icons_.find(iconKey);
    if (it == icons_.end()) {
        return;
    }
    // Both lookups must succeed before anything is erased, so an icon that is registered but not
    // listed keeps its map entry.
    auto listed = std::find(iconHolders_.begin(), iconHolders_.end(), it->second);
    if (listed == iconHolders_.end()) {
        return;
    }
    iconHolders_.erase(listed);
    icons_.erase(it);
}

void BaseIconColumn::removeAllIcons() {
    while (!iconHolders_.empty()) {
        auto icon = iconHolders_.front();
        // Unlisted before it is disposed, with the local pointer keeping it alive, so code that
        // runs during dispose() no longer finds it in the list.
        iconHolders_.erase(iconHolders_.begin());
        icon->dispose();
    }
    icons_.clear();
}

void BaseIconColumn::setSelectedIcon(const std::shared_ptr<BaseIcon>& icon) {
    if (icon == selectedIcon_) {
        return;
    }
    if (selectedIcon_) {
        selectedIcon_->setSelected(false);
    }
    selectedIcon_ = icon;
    if (selectedIcon_) {
        selectedIcon_->setSelected(true);
    }
    r51core::managers::EventManager::dispatchEventLater(
        std::static_pointer_cast<platform::EventDispatcher>(shared_from_this()),
        platform::Event(platform::Event::CHANGE));
    // Sent before this method returns, when selectedIcon_ is already the new icon, so a listener
    // can read it straight away.
    platform::Event immediate(CHANGE_IMMEDIATE);
    dispatchEvent(immediate);
}

void BaseIconColumn::showRewardAnimation(const std::string& key) {
    auto icon = getIcon(key);
    // An icon without a parent is not on display, so it is treated like a missing one: a world
    // main quest gets its banner animation in the HUD's column, if there is one, and the quests
    // are refreshed either way.
    if (!icon || !icon->parent()) {
        auto& manager = quests::managers::QuestManager::instance();
        if (const auto column = hudQuestColumn(); column && manager.isWorldMainQuest(key)) {
            column->showQuestBookBannerAnimation(key);
        }
        manager.refreshQuestAfterFinishingOutros();
        return;
    }
    if (auto quest = std::dynamic_pointer_cast<quests::ui::icons::HUDQuestIcon>(icon)) {
        quest->showRewardAnimation(key);
        quest->hideQuestArrow();
    }
}

void BaseIconColumn::showProgressAnimation(const std::string& key) {
    auto icon = std::dynamic_pointer_cast<quests::ui::icons::HUDQuestIcon>(getIcon(key));
    if (!icon) {
        return;
    }
    if (icon->isAllReady()) {
        icon->showProgressAnimation(key);
        return;
    }
    auto* raw = icon.get();
    std::weak_ptr<quests::ui::icons::HUDQuestIcon> weakIcon = icon;
    readyWatches_[raw] = icon->addEventListener(ASSETS_READY_EVENT, [this, raw, weakIcon](platform::Event&) {
        readyWatches_.erase(raw);
        auto ready = weakIcon.lock();
        if (!ready) {
            return;
        }
        const std::string questKey = ready->macroQuestKey();
        std::weak_ptr<platform::DisplayObject> self = weak_from_this();
        retries_.push_back(
            platform::MainLoop::instance().callAfter(PROGRESS_RETRY_MS, [this, self, questKey] {
                // The retry starts again from the key lookup, so an icon that has left the map in
                // the meantime is skipped.
                if (self.lock() && !isDisposed()) {
                    showProgressAnimation(questKey);
                }
            }));
    });
}

double BaseIconColumn::maxHeight() const {
    if (iconHolders_.empty()) {
        return height();
    }
    // Takes every icon to be as tall as the first and counts no gaps: four icons with a first
    // height of 80 give 320.
    return iconHolders_.front()->height() * static_cast<double>(iconHolders_.size());
}

void BaseIconColumn::dispose() {
    removeAllIcons();
    readyWatches_.clear();
    for (auto id : retries_) {
        platform::MainLoop::instance().cancel(id);
    }
    retries_.clear();
    UIComponentSprite::dispose();
    selectedIcon_.reset();
    iconHolders_.clear();
    icons_.clear();
}

} // namespace vess::ui
