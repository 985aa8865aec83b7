/*
 * Keeps two process-wide slots: a maker that is run for each new local notification handle, and
 * one shared push service. Both start empty, so create() and installed() answer null until
 * something is set. Each slot registers its own clearing with ProcessReset on first access.
 */
#include <utility>

#include "platform/core/ProcessReset.h"
#include "platform/extensions/LocalNotificationService.h"
#include "platform/extensions/PushNotificationService.h"

namespace platform {

namespace {

LocalNotificationService::Maker& makerSlot() {
    static LocalNotificationService::Maker maker;
    // Wiring of the runtime, kept by a soft restart.
    [[maybe_unused]] static const bool tracked = ProcessReset::track(
        "platform::LocalNotificationService", [] { maker = nullptr; }, ProcessReset::Scope::Process);
    return maker;
}

std::shared_ptr<PushNotificationService>& pushSlot() {
    static std::shared_ptr<PushNotificationService> service;
    [[maybe_unused]] static const bool tracked = ProcessReset::track(
        "platform::PushNotificationService", [] { service = nullptr; }, ProcessReset::Scope::Process);
    return service;
}

} // namespace

std::shared_ptr<LocalNotificationService> LocalNotificationService::create() {
    const auto& maker = makerSlot();
    return maker ? maker() : nullptr;
}

void LocalNotificationService::setMaker(Maker maker) {
    makerSlot() = std::move(maker);
}

PushNotificationService* PushNotificationService::installed() {
    // The pointer is borrowed: the slot keeps its share, and a later install() or a process reset
    // may destroy the service, so callers should fetch it anew instead of storing it.
    return pushSlot().get();
}

void PushNotificationService::install(std::shared_ptr<PushNotificationService> service) {
    pushSlot() = std::move(service);
}

} // namespace platform
