/*
 * Runs the popup that describes one macro quest. The quest reaches it through the constructor or
 * setMacroQuest, is kept in userMacroQuest_ and is given to the view when render creates it. Each
 * skip event makes it look up the static record again and close if nothing is left to do. Closing
 * goes through closeThisPopup, which announces the next call to action first, while the close
 * callback handles the rate-the-app request.
 */
#include "vess/quests/ui/popups/QuestDescriptionPopup.h"

#include <algorithm>
#include <utility>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/UserQuestVO.h"
#include "backend/VO/ValueText.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/core/ClassRegistry.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/events/QuestEvent.h"
#include "vess/managers/RateThisAppManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/managers/QuestStaticData.h"
#include "vess/quests/ui/popups/QuestDescriptionView.h"

namespace vess::quests::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<QuestDescriptionPopup>(
        QuestDescriptionPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

QuestDescriptionPopup::QuestDescriptionPopup(ConstructionKey key, UserMacroQuest quest)
    : VessPopup(key), initialQuest_(std::move(quest)) {
    closeButtonAndr_ = true;
}

void QuestDescriptionPopup::runConstructorSteps() {
    VessPopup::runConstructorSteps();
    // The callbacks hold the popup weakly, which only the made popup can give.
    std::weak_ptr<r51core::ui::UIComponent> weak = weak_from_this();
    // Locking the weak pointer keeps the popup alive while the callback runs; if it is already
    // gone, nothing happens.
    onCloseCallback = [this, weak] {
        if (auto self = weak.lock()) {
            (void)tryLaunchingRateAppPopup();
        }
    };
    // This can't happen in the constructor, since setMacroQuest needs weak_from_this for its
    // listener. The exchange empties initialQuest_, leaving userMacroQuest_ as the one holder of
    // the quest.
    if (initialQuest_) {
        setMacroQuest(std::exchange(initialQuest_, nullptr));
    }
}

QuestDescriptionPopup::~QuestDescriptionPopup() = default;

void QuestDescriptionPopup::dispose() {
    VessPopup::dispose();
    skipped_.reset();
}

void QuestDescriptionPopup::setMacroQuest(const UserMacroQuest& quest) {
    // The quest may be set several times, but the listener is added only while none is active, so
    // one skip isn't handled twice.
    if (!skipped_.active()) {
        std::weak_ptr<r51core::ui::UIComponent> weak = weak_from_this();
        skipped_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            events::QuestEvent::QUEST_SKIPPED, [this, weak](platform::Event& e) {
                if (auto self = weak.lock()) {
                    onQuestSkipped(e);
                }
            });
    }
    userMacroQuest_ = quest;
    // Before render there is no view, and setView passes the stored quest to its constructor
    // instead.
    if (_view) {
        _view->setMacroQuest(quest);
    }
}

std::shared_ptr<backend::VO::VessMacroQuestTypeVO> QuestDescriptionPopup::staticRecord() const {
    // Gives null when the static data isn't there or no quest has been set; onQuestSkipped then
    // leaves the popup open.
    const auto* data = managers::QuestManager::instance().questStaticData();
    if (!data || !userMacroQuest_) {
        return nullptr;
    }
    return data->getMacroQuestTypeVOByKey(backend::VO::textOf(userMacroQuest_->macro_quest_type_key));
}

bool QuestDescriptionPopup::isQuestComplete(
    const std::shared_ptr<backend::VO::VessMacroQuestTypeVO>& record) {
    if (!record || record->quests.empty()) {
        return false;
    }
    const auto& quests = managers::QuestManager::instance();
    const auto* data = quests.questStaticData();
    const std::string macroKey = backend::VO::textOf(record->key);
    for (const auto& task : record->quests) {
        if (!task) {
            continue;
        }
        const std::string taskKey = backend::VO::textOf(task->key);
        const auto type = data ? data->getQuestTypeVOByKey(taskKey) : nullptr;
        // A task whose key has no static type has no threshold to compare with, so it is passed
        // over and doesn't hold the quest back.
        if (!type) {
            continue;
        }
        const auto progress = quests.getUserQuestVOByQuestAndMacroQuestTypeKey(taskKey, macroKey);
        const unsigned count = progress ? progress->count : 0;
        // With a threshold of 5, a count of 3 leaves the quest open unless the task was skipped,
        // while a count of 5 passes. One open task is enough to answer false.
        if (count < type->threshold && !type->quest_skipped) {
            return false;
        }
    }
    return true;
}

void QuestDescriptionPopup::onQuestSkipped(platform::Event&) {
    const auto record = staticRecord();
    if (!record) {
        return;
    }
    // The empty check is needed because all_of is true for an empty list. This test reads the skip
    // flags on the record's own tasks, whereas isQuestComplete reads those of the types it looks
    // up.
    const bool allSkipped =
        !record->quests.empty() && std::all_of(record->quests.begin(), record->quests.end(),
                                               [](const auto& task) { return task && task->quest_skipped; });
    if (allSkipped || isQuestComplete(record)) {
        closeThisPopup();
    }
}

void QuestDescriptionPopup::closeThisPopupWithSound(platform::Event* event) {
    audio::AudioManager::instance().CreateAndPlay(WINDOW_CLOSE_SOUND, audio::AudioConstants::SOUND);
    // Goes through the virtual close, so the next call to action is announced here too.
    closeThisPopup(event);
}

void QuestDescriptionPopup::closeThisPopup(platform::Event* event) {
    // The close may dispose this popup: keep it for the base call.
    auto keep = weak_from_this().lock();
    events::QuestEvent next(events::QuestEvent::QUEST_SHOW_NEXT_CTA);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(next);
    VessPopup::closeThisPopup(event);
}

void QuestDescriptionPopup::render() {
    setView();
    VessPopup::render();
}

void QuestDescriptionPopup::setView() {
    // Created once: later renders show the same view, and a new quest reaches it through
    // setMacroQuest.
    if (!_view) {
        _view = r51core::assets::WaitingForAssetsSprite::create<QuestDescriptionView>(userMacroQuest_);
    }
    display(_view);
}

bool QuestDescriptionPopup::tryLaunchingRateAppPopup() {
    // Only the trigger quest leads to the request; closing any other description, or one without a
    // quest, stops here.
    if (!userMacroQuest_ || backend::VO::textOf(userMacroQuest_->macro_quest_type_key) != VRO_QUEST_TRIGGER) {
        return false;
    }
    using r51core::utils::SharedObjectUtils;
    const auto store = SharedObjectUtils::getSharedObject(RATE_APP_STORE, false);
    // A missing store, or a property that isn't the number 1, counts as not asked yet.
    if (store) {
        const auto asked = store->get(RATE_APP_PROPERTY);
        if (asked.isNumber() && asked.asNumber() == 1) {
            return false;
        }
    }
    vess::managers::RateThisAppManager::instance().userDidSignificantEvent();
    // Set flushes at once: the request is never made twice on this device, whoever plays.
    (void)SharedObjectUtils::setSharedObject(RATE_APP_STORE, RATE_APP_PROPERTY, platform::amf::Value(1.0),
                                             false);
    return true;
}

} // namespace vess::quests::ui::popups
