#include "vess/tutorial/SaveTutorialState.h"

#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/MainLoop.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/datatypes/TutorialEnum.h"

namespace vess::tutorial {

void SaveTutorialState::start(const datatypes::TutorialsVO& tutorial) {
    std::shared_ptr<SaveTutorialState> save(new SaveTutorialState(tutorial));
    save->startUp_ = TutorialManager::instance().saveSent();
    save->send();
}

void SaveTutorialState::send() {
    const std::int32_t mask = datatypes::TutorialEnum::getTutorialMask(tutorial_.key);
    std::vector<platform::amf::Value> args{platform::amf::Value(static_cast<double>(tutorial_.tutorialType)),
                                           platform::amf::Value(static_cast<double>(mask))};
    auto self = shared_from_this();
    TutorialManager::instance().sender()(
        TutorialManager::MARK_TUTORIAL_COMMAND, [self](const auto&) { self->onSuccess(); },
        [self](const auto&) { self->onFailure(); }, std::move(args));
}

void SaveTutorialState::onSuccess() {
    auto& manager = TutorialManager::instance();
    // The server has the bit even when the answer comes after a soft restart.
    manager.saveAnswered(startUp_);
    manager.saveTutorialState(datatypes::TutorialEnum::getTutorialMask(tutorial_.key), tutorial_);
}

void SaveTutorialState::onFailure() {
    auto& manager = TutorialManager::instance();
    if (!manager.isOfThisStartUp(startUp_)) {
        // Refused before a soft restart: the new start-up's fields decide.
        return;
    }
    if (failures_++ < TutorialManager::SAVE_RETRIES) {
        // Still pending. Sent again from the loop's next pass, not from inside the refused call's
        // reply, which the data manager is still handling.
        platform::MainLoop::instance().post([self = shared_from_this()] {
            if (TutorialManager::instance().isOfThisStartUp(self->startUp_)) {
                self->send();
            }
        });
        return;
    }
    manager.saveAnswered(startUp_);
    manager.saveFailed(tutorial_.key);
}

} // namespace vess::tutorial
