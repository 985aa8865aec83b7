/*
 * Wraps each doober flight with the quest flow's surroundings: input is blocked before the flight
 * starts, a sound plays alongside it, and the flight's completion lifts the block and announces
 * the landing. The completion also runs when the picture fails to load, so a failed load does not
 * leave input blocked.
 */
#include "vess/ui/stage3Doverlays/DooberFlights.h"

#include "platform/core/IntConversion.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/stage3Doverlays/DooberComponent.h"

namespace vess::ui::stage3Doverlays {

DooberFlights::DooberFlights(std::shared_ptr<backend::seams::IQuestProgress> earlier)
    : earlier_(std::move(earlier)) {}

void DooberFlights::showDoobers(const std::string& itemKey, double quantity, std::pair<double, double> from,
                                std::pair<double, double> to) {
    VessUIManager::instance().enableUIBlocker(true);
    if (to.first == 0 && to.second == 0) {
        to = huds::WorldHUD::instance()->getCoordsOfComponentByType(itemKey);
    }
    DooberComponent::fly(itemKey, {from.first, from.second}, {to.first, to.second},
                         platform::toInt32(quantity), [] {
                             // The blocker is lowered before the event goes out, so a listener
                             // that raises it again for its next step keeps it raised.
                             VessUIManager::instance().enableUIBlocker(false);
                             r51core::managers::GlobalEventManager::instance().dispatchEvent(
                                 platform::Event(QUEST_DOOBER_FINISHED));
                         });
    audio::AudioManager::instance().CreateAndPlay(SOUND, audio::AudioConstants::SOUND);
}

} // namespace vess::ui::stage3Doverlays
