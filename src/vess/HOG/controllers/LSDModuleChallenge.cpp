/*
 * Decides by a roll whether a module is special, picks its special objects, creates the trigger
 * for its kind and controls how the module ends. The list of special objects is shared with the
 * trigger. Finds are reported to the trigger, and a TRIGGER_COMPLETE event records that the next
 * module has been earned. The end may first wait for tutorials: `runEnd` is entered again after
 * each one until `finish` announces the end and calls the owner's callback with the result.
 */
#include "vess/HOG/controllers/LSDModuleChallenge.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/display/DisplayObject.h"
#include "platform/gpu/DisplayObject.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "vess/datatypes/hog/SceneTypeEnum.h"
#include "vess/events/TutorialEvent.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/managers/hog/RandomObjectSelector.h"
#include "vess/managers/hog/triggers/ComboTrigger.h"
#include "vess/managers/hog/triggers/SpecialObjectTrigger.h"
#include "vess/managers/hog/triggers/TimedSpecialObjectTrigger.h"

namespace vess::HOG::controllers {

namespace {

using backend::VO::textOf;
using datatypes::hog::SceneTypeEnum;
using vess::managers::hog::triggers::SpecialObjectList;

void warn(const std::string& method, const std::string& message) {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "LSDGamePlayController", message,
                               method);
}

vess::managers::ITutorialStatus& tutorial() {
    return vess::managers::TutorialStatus::get();
}

} // namespace

LSDModuleChallenge::LSDModuleChallenge(std::string kind, std::shared_ptr<backend::VO::SceneVO> sceneVO,
                                       const ObjectsToFind& objectsToFind,
                                       vess::managers::hog::triggers::ISpecialObjectHud* hud)
    : lsdType_(std::move(kind)), sceneVO_(std::move(sceneVO)),
      sceneHelper_(sceneVO_ ? textOf(sceneVO_->lsd_info) : std::string(), lsdType_), hud_(hud) {
    roll(objectsToFind);
    // The result comes in by event, not by a call from `trigger_`, and is only stored here;
    // `finish` reads it when the module ends.
    triggerComplete_ = vess::managers::hog::HOGEventManager::instance().addEventListener(
        events::hog::HogEvent::TRIGGER_COMPLETE, [this](platform::Event&) { eligibleForNextModule_ = true; });
}

LSDModuleChallenge::~LSDModuleChallenge() = default;

void LSDModuleChallenge::roll(const ObjectsToFind& objectsToFind) {
    std::optional<std::int32_t> probability = sceneHelper_.numberParameter("probability");
    // Until the scene tutorial has been played the module is always rolled as special, even if the
    // scene gives no "probability".
    if (!tutorial().isTutorialPlayed(LSD_SCENE_TUTORIAL)) {
        probability = 100;
    }
    // r is in [0, 1), so ceil(100 r) is 0 only for r exactly 0; the roll is a whole number 1 to 100.
    roll_ = std::max<std::int32_t>(
        1, static_cast<std::int32_t>(std::ceil(100 * platform::Random::instance().next())));
    // No "probability" never wins.
    makeSpecial_ = probability.has_value() && *probability >= roll_;
    // A lost roll leaves the list and the trigger unset. The other methods test for both, so the
    // module then plays as a plain one.
    if (!makeSpecial_) {
        return;
    }
    // The list must exist before `chooseSpecialObjects` writes into it, and it is filled before a
    // trigger receives it. The combo kind chooses no objects, so its list stays empty.
    specialObjectsList_ = std::make_shared<SpecialObjectList>();
    if (lsdType_ == SceneTypeEnum::LSD_KEYWORD) {
        const std::int32_t objCount = sceneHelper_.numberParameter("objCount").value_or(0);
        numSpecialObjects_ = objCount;
        chooseSpecialObjects(objectsToFind, objCount);
        trigger_ = std::make_unique<vess::managers::hog::triggers::SpecialObjectTrigger>(hud_, objCount,
                                                                                         specialObjectsList_);
    } else if (lsdType_ == SceneTypeEnum::LSD_TIMED) {
        const auto it = sceneHelper_.lsd_parameters.find("times");
        if (it == sceneHelper_.lsd_parameters.end() ||
            !std::holds_alternative<std::vector<std::string>>(it->second)) {
            // The list is read under the first key of the string, so a "times" list written after
            // another setting is lost; without limits the module cannot be timed, so it is a plain one.
            warn("LSDModuleChallenge", "the timed scene " +
                                           (sceneVO_ ? textOf(sceneVO_->name) : std::string()) +
                                           " has no \"times\" list first in \"" + sceneHelper_.lsd_info +
                                           "\": the module is not special");
            makeSpecial_ = false;
            specialObjectsList_.reset();
            return;
        }
        // The number of "times" entries sets how many objects are asked for: three entries ask for
        // three special objects.
        numSpecialObjects_ = static_cast<std::int32_t>(std::get<std::vector<std::string>>(it->second).size());
        chooseSpecialObjects(objectsToFind, numSpecialObjects_);
        limits_ = sceneHelper_.timeLimits(vess::managers::hog::LSDSceneHelper::lsdTimerFactor(*sceneVO_));
        trigger_ = std::make_unique<vess::managers::hog::triggers::TimedSpecialObjectTrigger>(
            hud_, limits_, specialObjectsList_);
    } else if (lsdType_ == SceneTypeEnum::LSD_COMBO_TRIGGER) {
        trigger_ = std::make_unique<vess::managers::hog::triggers::ComboTrigger>(
            hud_, sceneHelper_.numberParameter("combo").value_or(0));
    }
}

// Only an object alone with its title can be special: namesakes share a tile, and a tile with a
// special object and a plain one could not be drawn as either.
void LSDModuleChallenge::chooseSpecialObjects(const ObjectsToFind& objectsToFind, std::int32_t count) {
    // Titles are counted in a first pass because a namesake may come later in the map. With two
    // objects titled "Key" and one titled "Lamp", the counts are 2 and 1, and only the lamp is
    // eligible.
    std::map<std::string, int> titles;
    for (const auto& [symbol, object] : objectsToFind) {
        if (object) {
            ++titles[object->title()];
        }
    }
    vess::managers::hog::RandomObjectSelector::SceneObjectList eligible;
    for (const auto& [symbol, object] : objectsToFind) {
        if (object && titles[object->title()] == 1) {
            eligible.push_back(object);
        }
    }
    const std::string sceneName = sceneVO_ ? textOf(sceneVO_->name) : std::string();
    for (const auto& object :
         vess::managers::hog::RandomObjectSelector::getSpecialObjects(sceneName, eligible, count)) {
        (*specialObjectsList_)[object->symbolName()] = 1;
    }
}

// Gives a symbol name, not a title; the caller translates it for display.
std::optional<std::string> LSDModuleChallenge::getSpecialObjectName() const {
    if (!specialObjectsList_ || specialObjectsList_->empty()) {
        return std::nullopt;
    }
    return specialObjectsList_->begin()->first;
}

// Asks for a slot for each special name in list order and stops at the first that has one. The
// value stored beside the name plays no part.
std::shared_ptr<platform::DisplayObject> LSDModuleChallenge::findSpecialTileName(
    const std::function<std::shared_ptr<platform::DisplayObject>(const std::string&)>& findSlot) const {
    if (!specialObjectsList_ || !findSlot) {
        return nullptr;
    }
    for (const auto& [name, waiting] : *specialObjectsList_) {
        if (auto tile = findSlot(name)) {
            return tile;
        }
    }
    return nullptr;
}

// Membership alone decides, whatever value is stored under the name.
bool LSDModuleChallenge::isSpecialObject(const std::string& name) const {
    return specialObjectsList_ && specialObjectsList_->contains(name);
}

void LSDModuleChallenge::beforeFind(const platform::gpu::DisplayObject& object,
                                    const std::function<std::optional<std::string>()>& specialTileFirstName) {
    // The tutorial ends early when the player finds the very object it can point at, the first one
    // on the special tile, unless the trigger state is already TRIGGERED. The tile is looked up
    // only while a tutorial is playing.
    auto& t = tutorial();
    if (t.isTutorialPlaying() && specialTileFirstName) {
        const auto first = specialTileFirstName();
        if (first && *first == object.name() && t.lsdTrigger() != TRIGGERED) {
            t.endTutorial();
        }
    }
    // The trigger hears of every find, special or not, and sorts them itself.
    if (trigger_) {
        trigger_->onObjectSelected(object);
    }
    // A found object loses its mark, so it is not offered again.
    if (auto it = specialObjectsUnpinchedList_.find(object.name());
        it != specialObjectsUnpinchedList_.end()) {
        it->second = 0;
    }
}

void LSDModuleChallenge::afterFind(std::int32_t maximumMultiplier) {
    // The cast relies on `roll` creating a ComboTrigger, and no other trigger, for this kind. Keep
    // the two in step when changing either.
    if (lsdType_ == SceneTypeEnum::LSD_COMBO_TRIGGER && trigger_) {
        static_cast<vess::managers::hog::triggers::ComboTrigger&>(*trigger_).updateMultiplier(
            maximumMultiplier);
    }
}

void LSDModuleChallenge::markForReoffer(std::int32_t region,
                                        const std::function<bool(const std::string&)>& isRemaining) {
    // Only the quadrants 0 to 3 set marks; region 4, the whole scene, changes nothing.
    if (region < 0 || region > 3 || !specialObjectsList_ || !isRemaining) {
        return;
    }
    for (const auto& [name, waiting] : *specialObjectsList_) {
        if (isRemaining(name)) {
            specialObjectsUnpinchedList_[name] = 1;
        }
    }
}

// Hands out one mark per call and clears it, so two marked objects take two calls and a third
// returns nothing. The name may have been found or moved to the list since it was marked, so the
// caller has to check it.
std::optional<std::string> LSDModuleChallenge::takeReofferedObject() {
    for (auto& [name, marked] : specialObjectsUnpinchedList_) {
        if (marked != 0) {
            marked = 0;
            return name;
        }
    }
    return std::nullopt;
}

void LSDModuleChallenge::endModule(OnModuleEnd onEnd) {
    if (ended_) {
        return;
    }
    onEnd_ = std::move(onEnd);
    runEnd();
}

// Can run several times for one module: first from `endModule`, then again after each tutorial end
// it waited for. Once the end tutorial counts as played, it falls through to `finish`.
void LSDModuleChallenge::runEnd() {
    if (ended_) {
        return;
    }
    auto& t = tutorial();
    if (t.isTutorialPlaying() && t.getKey() == LSD_SCENE_TUTORIAL && blockFinish_) {
        // Cleared before waiting, so the next pass does not wait for the scene tutorial a second
        // time.
        blockFinish_ = false;
        listenForTutorialEnd();
        return;
    }
    if (!t.isTutorialPlayed(LSD_SCENE_END_TUTORIAL)) {
        blockFinish_ = false;
        // Listening starts before the launch, so that an end sent during the launch call is not
        // missed.
        listenForTutorialEnd();
        std::weak_ptr<int> alive = alive_;
        const bool launched = t.tryLaunchingTutorial(LSD_SCENE_END_TUTORIAL);
        // The launch may run the whole end within the call and drop this object. The weak pointer
        // is a local and is tested first, because `ended_` may be read only while the object still
        // exists.
        if (alive.expired() || ended_) {
            return;
        }
        if (launched) {
            return;
        }
        // A tutorial that is not launched never sends its end, so waiting would hold the scene
        // for good.
        endTutorial_.reset();
        saveFailed_.reset();
        warn("endModule",
             std::string(LSD_SCENE_END_TUTORIAL) + " could not be launched: the module ends now");
    }
    finish();
}

// Waits for one of two outcomes. A tutorial end goes back through `runEnd`, which may have another
// tutorial to show, while a failed save goes straight to `finish`. Both handles are dropped before
// `runEnd`, since that may register a new pair.
void LSDModuleChallenge::listenForTutorialEnd() {
    auto& bus = tutorial().bus();
    endTutorial_ = bus.addEventListener(std::string(vess::events::TutorialEvent::TUTORIAL_END_EVENT),
                                        [this](platform::Event&) {
                                            endTutorial_.reset();
                                            saveFailed_.reset();
                                            runEnd();
                                        });
    // A save the server refused sends no end, which would hold the scene for good: the module ends.
    saveFailed_ = tutorial().addSaveFailedHook([this] {
        warn("endModule", "the tutorial's save failed: the module ends now");
        finish();
    });
}

void LSDModuleChallenge::finish() {
    // Set before the event goes out, so a listener of MODULE_ENDED that calls `endModule` again
    // returns at once.
    ended_ = true;
    endTutorial_.reset();
    saveFailed_.reset();
    events::hog::HogEvent ended(events::hog::HogEvent::MODULE_ENDED);
    vess::managers::hog::HOGEventManager::instance().dispatchEvent(ended);
    // `onEnd` starts the next module or ends the scene, which may drop this challenge: what is
    // needed afterwards is taken out first.
    const bool next = eligibleForNextModule_;
    auto trigger = std::move(trigger_);
    auto onEnd = std::move(onEnd_);
    if (onEnd) {
        onEnd(next);
    }
    // From the callback on, only locals are used. The trigger is disposed of after the flow has
    // moved on, and a plain module has none.
    if (trigger) {
        trigger->dispose();
    }
}

} // namespace vess::HOG::controllers
