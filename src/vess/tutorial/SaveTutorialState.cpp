#include "vess/tutorial/SaveTutorialState.h"

#include <vector>

#include "platform/amf/Value.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/datatypes/TutorialEnum.h"

namespace vess::tutorial {

void SaveTutorialState::start(const datatypes::TutorialsVO& tutorial) {
    std::shared_ptr<SaveTutorialState> save(new SaveTutorialState(tutorial));
    save->send();
}

void SaveTutorialState::send() {
    auto& manager = TutorialManager::instance();
    const std::int32_t mask = datatypes::TutorialEnum::getTutorialMask(tutorial_.key);
    std::vector<platform::amf::Value> args{platform::amf::Value(static_cast<double>(tutorial_.tutorialType)),
                                           platform::amf::Value(static_cast<double>(mask))};
    startUp_ = manager.saveSent();
    auto self = shared_from_this();
    manager.sender()(
        TutorialManager::MARK_TUTORIAL_COMMAND, [self](const auto&) { self->onSuccess(); },
        [self](const auto&) { self->onFailure(); }, std::move(args));
}

void SaveTutorialState::onSuccess() {
    auto& manager = TutorialManager::instance();
    // The server has the bit even when the answer comes after a soft restart.
    (void)manager.saveAnswered(startUp_);
    manager.saveTutorialState(datatypes::TutorialEnum::getTutorialMask(tutorial_.key), tutorial_);
}

void SaveTutorialState::onFailure() {
    auto& manager = TutorialManager::instance();
    if (!manager.saveAnswered(startUp_)) {
        // Refused before a soft restart: the new start-up's fields decide.
        return;
    }
    if (failures_++ < TutorialManager::SAVE_RETRIES) {
        send();
        return;
    }
    manager.saveFailed(tutorial_.key);
}

} // namespace vess::tutorial
