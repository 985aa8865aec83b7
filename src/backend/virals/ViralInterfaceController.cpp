/*
 * Routes game events to one of two lazily made controllers, chosen afresh on each call from the
 * stored network name. A forwarder asks controller() for the target and passes its arguments on,
 * or does nothing when the answer is null. The name must therefore be set before the first event,
 * or that event is lost without a log line or an error. Both controllers are owned here and live
 * until reset().
 */
#include "backend/virals/ViralInterfaceController.h"

#include "backend/virals/FacebookViralController.h"
#include "backend/virals/MobileSocialNetworksViralController.h"
#include "backend/virals/ViralCodesEnum.h"

namespace backend::virals {

// Only the name changes: a controller made under an earlier name stays alive, so going from "iOS"
// to "facebook" and back finds the same device controller with its count intact.
void ViralInterfaceController::initialize(const std::string& socialNetwork) {
    socialNetwork_ = socialNetwork;
}

// Destroys the controllers, so a pointer obtained earlier from controller() dangles afterwards.
// The post count falls back to 0, and events are dropped until initialize() gives a name again.
void ViralInterfaceController::reset() {
    socialNetwork_.clear();
    mobile_.reset();
    web_.reset();
}

// The returned pointer is borrowed and must not be deleted by the caller.
IViralController* ViralInterfaceController::controller() {
    const std::string& n = socialNetwork_;
    if (n == ViralCodesEnum::IOS || n == ViralCodesEnum::ANDROID) {
        // If the constructor throws, the member stays null and the exception reaches the caller of
        // the viral; the next call tries the construction again.
        if (!mobile_) {
            mobile_ = std::make_unique<MobileSocialNetworksViralController>();
        }
        return mobile_.get();
    }
    // These three names share one instance, so changing between them keeps the controller's state.
    if (n == ViralCodesEnum::FACEBOOK || n == ViralCodesEnum::TOVRIN || n == ViralCodesEnum::MOCK) {
        if (!web_) {
            web_ = std::make_unique<FacebookViralController>();
        }
        return web_.get();
    }
    return nullptr;
}

// Reads mobile_ directly instead of calling controller(), so asking for the count never creates a
// controller. The cast is needed because the count is not reached through the interface pointer; a
// null pointer casts to null and gives 0.
int ViralInterfaceController::storyPostsSent() const {
    const auto* mobile = dynamic_cast<const MobileSocialNetworksViralController*>(mobile_.get());
    return mobile ? mobile->postsSent() : 0;
}

void ViralInterfaceController::sendDailyBonusViral(const std::string& viralCode, std::uint32_t timestamp) {
    // The pattern of all the forwarders: controller() is called once and its result tested, since
    // that call may also construct the target.
    if (auto* c = controller()) {
        c->sendDailyBonusViral(viralCode, timestamp);
    }
}

void ViralInterfaceController::xpScoreUpdated(std::int32_t xp) {
    if (auto* c = controller()) {
        c->xpScoreUpdated(xp);
    }
}

void ViralInterfaceController::levelUp(std::uint32_t level, const std::string& landingPage,
                                       const std::string& image) {
    if (auto* c = controller()) {
        c->levelUp(level, landingPage, image);
    }
}

// The landing page comes before the image here, while the vaz calls take the image second. All
// four are strings, so a swapped pair still compiles.
void ViralInterfaceController::shareT3SceneOnNewsfeed(const std::string& sceneName,
                                                      const std::string& landingPage,
                                                      const std::string& image,
                                                      const std::string& firstName) {
    if (auto* c = controller()) {
        c->shareT3SceneOnNewsfeed(sceneName, landingPage, image, firstName);
    }
}

void ViralInterfaceController::testNewsFeed(const std::string& scene_name, const std::string& image_path) {
    if (auto* c = controller()) {
        c->testNewsFeed(scene_name, image_path);
    }
}

void ViralInterfaceController::vazPlayScene(const std::string& sceneName, const std::string& image,
                                            const std::string& firstName) {
    if (auto* c = controller()) {
        c->vazPlayScene(sceneName, image, firstName);
    }
}

// The kingdom name sits between the image and the first name; the structure and scene unlock calls
// keep the same order.
void ViralInterfaceController::vazCharacterComplete(const std::string& characterName,
                                                    const std::string& image, const std::string& kingdomName,
                                                    const std::string& firstName) {
    if (auto* c = controller()) {
        c->vazCharacterComplete(characterName, image, kingdomName, firstName);
    }
}

void ViralInterfaceController::vazUnlockKingdom(const std::string& kingdomName, const std::string& image,
                                                const std::string& firstName) {
    if (auto* c = controller()) {
        c->vazUnlockKingdom(kingdomName, image, firstName);
    }
}

void ViralInterfaceController::vazCraftCompleted(const std::string& craftName, const std::string& image,
                                                 const std::string& firstName) {
    if (auto* c = controller()) {
        c->vazCraftCompleted(craftName, image, firstName);
    }
}

void ViralInterfaceController::vazStructureUnlocked(const std::string& locationName, const std::string& image,
                                                    const std::string& kingdomName,
                                                    const std::string& firstName) {
    if (auto* c = controller()) {
        c->vazStructureUnlocked(locationName, image, kingdomName, firstName);
    }
}

void ViralInterfaceController::vazStructureUpgraded(const std::string& locationName, const std::string& image,
                                                    const std::string& kingdomName,
                                                    const std::string& firstName) {
    if (auto* c = controller()) {
        c->vazStructureUpgraded(locationName, image, kingdomName, firstName);
    }
}

void ViralInterfaceController::vazSceneUnlocked(const std::string& sceneName, const std::string& image,
                                                const std::string& kingdomName,
                                                const std::string& firstName) {
    if (auto* c = controller()) {
        c->vazSceneUnlocked(sceneName, image, kingdomName, firstName);
    }
}

// The level is text here, unlike the unsigned number that levelUp takes, and is passed on without
// being parsed.
void ViralInterfaceController::vazLevelReached(const std::string& level, const std::string& image,
                                               const std::string& firstName) {
    if (auto* c = controller()) {
        c->vazLevelReached(level, image, firstName);
    }
}

void ViralInterfaceController::vazKingdomCompleted(const std::string& kingdomName, const std::string& image,
                                                   const std::string& firstName) {
    if (auto* c = controller()) {
        c->vazKingdomCompleted(kingdomName, image, firstName);
    }
}

} // namespace backend::virals
