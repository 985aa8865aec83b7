/*
 * Sets up the back button of the HUD and handles its tap. The constructor routes clicks to tap(),
 * which plays the click sound and the button's own audio, clears the button's filters and then
 * asks the island manager to return to the player's view.
 */
#include "vess/ui/components/hud/BackFrmFriendDavaveButton.h"

#include "platform/display/Sprite.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui::components::hud {

BackFrmFriendDavaveButton::BackFrmFriendDavaveButton(ConstructionKey key) : HudLocationNavButton(key) {
    clickHandler = [this] { tap(); };
}

// Requests just the back button art and does not call the base version.
void BackFrmFriendDavaveButton::addAssetsRequired() {
    addAssetToDownload(assetDesc());
}

r51core::assets::AssetDescriptorPtr BackFrmFriendDavaveButton::assetDesc() const {
    return datatypes::VessAssetDescriptorEnum::backBtn();
}

void BackFrmFriendDavaveButton::onButtonReady() {
    button()->setName(NAME);
}

void BackFrmFriendDavaveButton::tap() {
    audio::AudioManager::instance().CreateAndPlay(VessButton::CLICK_SOUND, audio::AudioConstants::SOUND);
    playAudio();
    // Takes off a tutorial highlight.
    if (button()) {
        // Guarded, so tap() also works before the button exists.
        button()->setFilters({});
    }
    managers::islands::UserIslandManager::instance().returnToMyView();
}

} // namespace vess::ui::components::hud
