/*
 * Draws which finds of a module drop a reward and flies each dropped reward's bottle into the ink
 * pot. initLootRewardData fills the table that getInkColorForObject and showLootRwdAnimation read,
 * so it has to run first for a module. A flight passes from the picture load to onBottleArrived,
 * the tween and onFlightEnded; finished and failed flights both end in land, which takes them off
 * flights_. The callbacks hold their flight themselves and test alive_ before they touch the
 * controller.
 */
#include "vess/managers/hog/HogLootRewardController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DebugOutput.h"
#include "platform/core/IntConversion.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/hog/IInkPot.h"
#include "vess/managers/util/LoadImageUtil.h"

namespace vess::managers::hog {

namespace {
void logDrop(const std::string& text) {
    platform::trace("HogLootRewardController: " + text);
}

// The pot a flight aims at while its HUD stands; null once it has gone.
std::shared_ptr<IInkPot> standingPot(const std::weak_ptr<IInkPot>& pot) {
    auto standing = pot.lock();
    return standing && !standing->isDisposed() ? standing : nullptr;
}
} // namespace

HogLootRewardController::HogLootRewardController() {
    vess::audio::AudioManager::instance().CreateAudio(COLLECT_INK_SOUND, vess::audio::AudioConstants::SOUND);
}

HogLootRewardController::~HogLootRewardController() {
    // Flights still under way are cut short: the tween stops and the component leaves its parent.
    // A picture that arrives later finds alive_ expired and does nothing.
    for (const auto& flight : flights_) {
        if (flight->tween) {
            flight->tween->stop();
        }
        if (flight->component && flight->component->parent() != nullptr) {
            flight->component->parent()->removeComponent(*flight->component);
        }
    }
}

void HogLootRewardController::initLootRewardData(std::int32_t objectCount, const RewardList* rewardList,
                                                 bool showInkDropMoment) {
    showInkDropMoment_ = showInkDropMoment;
    selectedLootRewards_ = rewardList ? *rewardList : RewardList{};
    // Starts a fresh, empty table, so nothing is left over from the module before, even on the
    // early return below.
    lootRewardDict_.emplace();
    const double k = static_cast<double>(selectedLootRewards_.size());
    // No rewards would divide by zero, and no objects would give negative finds: nothing drops.
    if (k == 0 || objectCount <= 0) {
        if (k != 0) {
            platform::trace("HogLootRewardController: " + std::to_string(selectedLootRewards_.size()) +
                            " rewards for a module of " + std::to_string(objectCount) +
                            " objects; none drops");
        }
        return;
    }
    // Each reward gets its own stretch of s finds. With 11 objects and 3 rewards, 10 / 3 is cut to
    // 3, and the rewards fall on indices 0-2, 3-5 and 6-8. With 3 objects and 4 rewards, 2 / 4 is
    // cut to 0: all share index 0 and only the last one stays.
    const std::int32_t s = platform::toInt32((objectCount - 1) / k);
    auto& random = platform::Random::instance();
    for (std::size_t i = 0; i < selectedLootRewards_.size(); ++i) {
        const std::int32_t index =
            static_cast<std::int32_t>(i) * s + platform::toInt32(std::floor(s * random.next()));
        // A later reward on a taken find replaces the earlier one.
        (*lootRewardDict_)[index] = selectedLootRewards_[i];
    }
}

std::optional<std::string> HogLootRewardController::getInkColorForObject(std::int32_t itemsFound) const {
    if (!lootRewardDict_) {
        return std::nullopt;
    }
    // Finds are counted from 1 but the table from 0, so the first find reads index 0.
    const auto it = lootRewardDict_->find(itemsFound - 1);
    if (it == lootRewardDict_->end() || !it->second || !it->second->rewardTypeKey) {
        return std::nullopt;
    }
    return *it->second->rewardTypeKey;
}

std::optional<std::string> HogLootRewardController::bottleImagePath(const std::string& itemKey) {
    // The ranges are spelled out in ASCII, so the locale has no say, and a dot, a slash or any
    // byte of a multi-byte character rules the key out.
    const bool plain = !itemKey.empty() && std::all_of(itemKey.begin(), itemKey.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!plain) {
        return std::nullopt;
    }
    return std::string(BOTTLE_FOLDER) + itemKey + ".jxr";
}

bool HogLootRewardController::showLootRwdAnimation(std::int32_t itemsFound, platform::Point itemLocation,
                                                   const std::shared_ptr<IInkPot>& inkPot) {
    // Set before the table is consulted, so it changes even for a find that drops nothing.
    itemPosition_ = inkPot ? inkPot->toFlightLayer(itemLocation) : itemLocation;
    if (!lootRewardDict_) {
        return false;
    }
    const auto it = lootRewardDict_->find(itemsFound - 1);
    if (it == lootRewardDict_->end() || !it->second) {
        return false;
    }
    const std::string key = it->second->rewardTypeKey.value_or("");
    // Mended: the key comes from the server and names a file; only a plain key of a known item
    // type may become a path.
    const auto path = bottleImagePath(key);
    if (!path || !vess::managers::ItemTransactionManager::instance().getTransactionItemTypeVOByKey(key)) {
        logDrop("no flight for the reward key \"" + key + "\": not a known item key");
        return false;
    }
    // The revisit quest's first drop would hold a tutorial moment here; no revisit quest item
    // exists yet, so no drop is that item. The caller holds the player's taps for the moment.
    auto flight = std::make_shared<Flight>();
    flight->pot = inkPot;
    flight->sprite = std::make_shared<platform::Sprite>();
    flight->bitmap = std::make_shared<platform::Bitmap>();
    // Listed before the load starts, so that land finds the flight to remove whenever the
    // callbacks run.
    flights_.push_back(flight);
    std::weak_ptr<char> alive = alive_;
    // Copied for this flight, because the next find overwrites itemPosition_ while the picture may
    // still be loading.
    const auto position = itemPosition_;
    util::LoadImageUtil::loadImageFromURL(
        flight->bitmap, *path, flight->sprite, util::LoadImageUtil::NO_FIT_LIMIT,
        util::LoadImageUtil::NO_FIT_LIMIT, 0, 0,
        [this, alive, flight, position](const std::shared_ptr<platform::Bitmap>&) {
            if (alive.expired()) {
                return;
            }
            flight->sprite->setX(position.x);
            flight->sprite->setY(position.y);
            onBottleArrived(flight);
        },
        false, 1,
        [this, alive, flight] {
            if (!alive.expired()) {
                logDrop("the bottle picture did not come; no flight");
                land(flight);
            }
        });
    // True means that a flight was set going, not that the bottle will reach the pot.
    return true;
}

void HogLootRewardController::onBottleArrived(const std::shared_ptr<Flight>& flight) {
    const auto inkPot = standingPot(flight->pot);
    auto* pot = inkPot ? &inkPot->potSprite() : nullptr;
    flight->component = pot ? inkPot->flyOnHudLayer(flight->sprite) : nullptr;
    if (!flight->component) {
        // The HUD went while the picture loaded: nothing to fly to.
        land(flight);
        return;
    }
    // Scaling comes before the target is worked out, since the sprite's width and height below
    // must be those of the shrunken bottle.
    flight->bitmap->setScaleX(BOTTLE_SCALE);
    flight->bitmap->setScaleY(BOTTLE_SCALE);
    // The rectangle is in the pot's own coordinates, so its middle is taken to the stage and from
    // there to the flight layer.
    const auto potRect = pot->getRect(pot);
    const auto centre = inkPot->toFlightLayer(
        pot->localToGlobal(platform::Point(potRect.x + potRect.width / 2, potRect.y + potRect.height / 2)));
    // Read before moveLeftAnimation sets the pot moving.
    const double potWidth = pot->width();
    inkPot->moveLeftAnimation(showInkDropMoment_);
    vess::audio::AudioManager::instance().Play(COLLECT_INK_SOUND);
    // The pot slides in by its own width during the flight: aim where it will be.
    const double tx = centre.x - flight->sprite->width() / 2 - potWidth;
    const double ty = centre.y - flight->sprite->height() / 2;
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(flight->sprite.get()),
                                                        FLIGHT_SECONDS, platform::gpu::Transitions::LINEAR);
    // The setters hold a bare pointer; the flight captured by the completion callback is what
    // keeps the sprite alive for them.
    auto* sprite = flight->sprite.get();
    tween->animate(
        "x", [sprite] { return sprite->x(); }, [sprite](double v) { sprite->setX(v); }, tx);
    tween->animate(
        "y", [sprite] { return sprite->y(); }, [sprite](double v) { sprite->setY(v); }, ty);
    std::weak_ptr<char> alive = alive_;
    tween->setOnComplete([this, alive, flight] {
        if (!alive.expired()) {
            onFlightEnded(flight);
        }
    });
    // Kept before the tween is moved into runFlight, so that the destructor can stop it.
    flight->tween = tween;
    inkPot->runFlight(std::move(tween));
}

void HogLootRewardController::onFlightEnded(const std::shared_ptr<Flight>& flight) {
    if (const auto inkPot = standingPot(flight->pot)) {
        flight->bitmap->setName(IInkPot::BOTTLE);
        // The bottle goes over to the pot before land disposes the component that carried it. If
        // the pot has gone, only the clean-up happens.
        inkPot->potSprite().addChild(flight->bitmap);
        r51core::ui::Align::alignToParent(flight->bitmap.get(), r51core::ui::Align::CENTER_ALL);
    }
    land(flight);
}

// Mended: the emptied flight's component leaves the HUD layer after every drop, whether the bottle
// reached the pot or not.
void HogLootRewardController::land(const std::shared_ptr<Flight>& flight) {
    // The component is null when the flight never took off, as after a failed picture load.
    if (flight->component) {
        if (flight->component->parent() != nullptr) {
            flight->component->parent()->removeComponent(*flight->component);
        }
        flight->component->dispose();
        flight->component.reset();
    }
    flight->tween.reset();
    // `flight` must not refer to an element of flights_ itself, because erasing shifts the
    // elements while comparing against it.
    std::erase(flights_, flight);
}

void HogLootRewardController::resetLootRewardData() {
    selectedLootRewards_.clear();
    // Lookups now find no table at all, whereas a module without rewards has an empty one. Bottles
    // already in the air fly on, and showInkDropMoment_ keeps its value.
    lootRewardDict_.reset();
}

} // namespace vess::managers::hog
