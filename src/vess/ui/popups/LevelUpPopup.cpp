#include "vess/ui/popups/LevelUpPopup.h"

#include <utility>

#include "backend/VO/LevelTypeVO.h"
#include "platform/core/ClassRegistry.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/popups/views/LevelUpPopupView.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<LevelUpPopup>(LevelUpPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

LevelUpPopup::LevelUpPopup(ConstructionKey key, std::shared_ptr<backend::VO::LevelTypeVO> levelTypeVO)
    : VessPopup(key), levelTypeVO_(std::move(levelTypeVO)) {
    closeButtonAndr_ = true;
}

void LevelUpPopup::addAssetsRequired() {
    audio::AudioManager::instance().CreateAudio(LEVEL_UP_SOUND, audio::AudioConstants::SOUND);
    VessPopup::addAssetsRequired();
}

void LevelUpPopup::render() {
    display(r51core::assets::WaitingForAssetsSprite::create<LevelUpPopupView>(std::move(levelTypeVO_)));
    levelTypeVO_.reset();
    VessPopup::render();
}

void LevelUpPopup::onShow() {
    audio::AudioManager::instance().Play(LEVEL_UP_SOUND);
    VessPopup::onShow();
}

void LevelUpPopup::callNextFunction() {
    // Outside a started game there is no flow to release.
    if (auto* flow = quests::managers::QuestManager::instance().questFlowUIController()) {
        flow->callNextFunction();
    }
}

void LevelUpPopup::continueQuestFlow() {
    if (std::exchange(questFlowContinued_, true)) {
        return;
    }
    callNextFunction();
}

void LevelUpPopup::onRemovedFromLayer() {
    auto keep = weak_from_this().lock();
    VessPopup::onRemovedFromLayer();
    // The back key kills the popup without its view: the flow must not stay held.
    continueQuestFlow();
}

void LevelUpPopup::dispose() {
    auto keep = weak_from_this().lock();
    VessPopup::dispose();
    // Dropped from the queue before it was ever staged: the flow waits for it all the same.
    continueQuestFlow();
}

} // namespace vess::ui::popups
