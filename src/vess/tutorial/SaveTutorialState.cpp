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
    manager.saveSent();
    auto self = shared_from_this();
    manager.sender()(
        TutorialManager::MARK_TUTORIAL_COMMAND, [self](const auto&) { self->onSuccess(); },
        [self](const auto&) { self->onFailure(); }, std::move(args));
}

void SaveTutorialState::onSuccess() {
    auto& manager = TutorialManager::instance();
    manager.saveAnswered();
    manager.saveTutorialState(datatypes::TutorialEnum::getTutorialMask(tutorial_.key), tutorial_);
}

void SaveTutorialState::onFailure() {
    auto& manager = TutorialManager::instance();
    manager.saveAnswered();
    if (failures_++ < TutorialManager::SAVE_RETRIES) {
        send();
        return;
    }
    manager.saveFailed(tutorial_.key);
}

} // namespace vess::tutorial
