/*
 * Plays a one-shot character animation with its sound and keeps the UI blocker up from creation to
 * disposal. Creation picks the character and sound and starts loading; arrival and failure of the
 * art send the same ready event. The animation has to be started after that event, since starting
 * without art disposes the effect.
 */
#include "vess/ui/stage3DEffects/CraftInklingAnimation.h"

#include <array>
#include <cmath>

#include "backend/seams/SeamRegistry.h"
#include "platform/core/Random.h"
#include "platform/gpu/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/audio/AudioManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/ui/VessUIManager.h"

namespace vess::ui::stage3DEffects {

namespace {
// Each name is also a folder name, and its ending goes into the sound file name. The first entry
// is the one used during the tutorial, so the order matters.
constexpr std::array<const char*, 5> CHARACTERS = {"CraftAnimationBlot", "CraftAnimationRusty",
                                                   "CraftAnimationEmber", "CraftAnimationNib",
                                                   "CraftAnimationOlive"};

// The index counts from 0 and the files from 1: "CraftAnimationBlot" with 2 gives
// "BV_SFX_Craft_Blot_03.mp3". The name must begin with the prefix, as it is cut by length alone.
std::string soundOf(const std::string& character, int index) {
    // "CraftAnimationBlot" -> "Blot".
    const std::string name = character.substr(std::string("CraftAnimation").size());
    return "$CATALOG$/sounds/SFX/BV_SFX_Craft_" + name + "_0" + std::to_string(index + 1) + ".mp3";
}
} // namespace

std::shared_ptr<CraftInklingAnimation> CraftInklingAnimation::create() {
    auto ink = std::make_shared<CraftInklingAnimation>();
    auto& random = platform::Random::instance();
    const bool tutorial = vess::managers::TutorialStatus::get().isTutorialPlaying();
    // A draw of 0.5 gives floor(2.5) = 2, "CraftAnimationEmber". The min below keeps the index
    // inside the array even for a draw of 1.
    const auto pick = static_cast<std::size_t>(std::floor(random.next() * CHARACTERS.size()));
    ink->character_ = tutorial ? CHARACTERS[0] : CHARACTERS[std::min(pick, CHARACTERS.size() - 1)];
    const int sound = std::min(3, static_cast<int>(std::floor(random.next() * 4)));
    ink->sound_ = soundOf(ink->character_, sound);
    VessUIManager::instance().enableUIBlocker(true);
    // Records that this object owes the blocker's release. It is set before begin, because a
    // failed load ends in dispose, which relies on it.
    ink->blocking_ = true;
    ink->begin("$CATALOG$/assets/effects/" + ink->character_ + "/$OS$/$SCALE$/");
    return ink;
}

void CraftInklingAnimation::onArtArrived() {
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(EVENT_CRAFT_INKLING_READY));
}

void CraftInklingAnimation::onArtFailed() {
    // Disposing first means the blocker is already down when listeners hear the event, and a start
    // call made in response returns at once.
    dispose();
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        platform::Event(EVENT_CRAFT_INKLING_READY));
}

void CraftInklingAnimation::startInklingAnimation() {
    if (isDisposed()) {
        return;
    }
    if (!hasArt()) {
        dispose();
        return;
    }
    container_->setX(stageWidth() / 2);
    container_->setY(ART_HEIGHT * contentScale() / 2);
    showOnTransitionLayer();
    audio::AudioManager::instance().CreateAndPlay(sound_, "sound");
    // The end of the clip is what releases the blocker in a normal run.
    playClipOnce([this] { dispose(); });
}

// Several paths lead here, so the guard and blocking_ keep the blocker from being lowered twice.
void CraftInklingAnimation::dispose() {
    if (isDisposed()) {
        return;
    }
    if (blocking_) {
        blocking_ = false;
        VessUIManager::instance().enableUIBlocker(false);
    }
    OneShotEffect::dispose();
}

} // namespace vess::ui::stage3DEffects
