// stub: the hub managers' bodies this branch links against until the hub branch lands them; the
// hub has no data here: no building is ready, no scene runs, no social scene waits.
#include "platform/core/Timer.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/SocialMeterController.h"
#include "vess/managers/T3SceneManager.h"

namespace vess::managers {

DavaveIslandManager::DavaveIslandManager(Token) {}
DavaveIslandManager::~DavaveIslandManager() = default;
void DavaveIslandManager::initialize() {}
void DavaveIslandManager::reset() {}
void DavaveIslandManager::forgetProcessState() {}
std::int32_t DavaveIslandManager::getDavaveIslandUpdateCount() const {
    return 0;
}

std::shared_ptr<backend::VO::SceneVO> SocialMeterController::getSocialSceneToPlay() const {
    return nullptr;
}

T3SceneManager::T3SceneManager(Token) {}
T3SceneManager::~T3SceneManager() = default;
void T3SceneManager::reset() {}
T3SceneManager::Row T3SceneManager::getActiveT3Scene() const {
    return nullptr;
}
void T3SceneManager::launchT3ScenePopup() {}

} // namespace vess::managers
