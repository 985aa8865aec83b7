/*
 * Keeps ticker managers sorted by priority, routes ticked objects to those that can manage them
 * and passes each update on to the enabled ones. Hand-out walks the list backwards while updates
 * walk it forwards, so both depend on its order.
 */
#include "r51core/gameloop/AbstractTickProvider.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "r51core/gameloop/RenderTickerManager.h"
#include "r51core/gameloop/UpdateTickerManager.h"

namespace r51core::gameloop {

AbstractTickProvider::AbstractTickProvider(platform::EventDispatcher* stage, bool addDefaultTickerManagers)
    : stage_(stage) {
    if (addDefaultTickerManagers) {
        addTickerManager<UpdateTickerManager>(0);
        addTickerManager<RenderTickerManager>(-100);
    }
}

void AbstractTickProvider::sortTickerManagers() {
    // The stable sort keeps managers of equal priority in the order they were added.
    std::stable_sort(tickerManagers_.begin(), tickerManagers_.end(),
                     [](const auto& a, const auto& b) { return a->priority() < b->priority(); });
}

void AbstractTickProvider::removeTickerManager(const std::shared_ptr<ITickerManager>& manager) {
    auto it = std::find(tickerManagers_.begin(), tickerManagers_.end(), manager);
    // An unknown manager is ignored without an error.
    if (it != tickerManagers_.end()) {
        tickerManagers_.erase(it);
    }
}

void AbstractTickProvider::add(const std::shared_ptr<ITickedObject>& tickedObject) {
    // Counting first means an object nobody can take throws before any manager has been changed. A
    // null object counts no takers, so it throws too and the second loop can dereference safely.
    int takers = 0;
    for (auto it = tickerManagers_.rbegin(); it != tickerManagers_.rend(); ++it) {
        if (tickedObject && (*it)->canManage(*tickedObject)) {
            ++takers;
        }
    }
    if (takers == 0) {
        throw platform::Error("Object added to TickProvider is not handled by an appropriate TickerManager.");
    }
    for (auto it = tickerManagers_.rbegin(); it != tickerManagers_.rend(); ++it) {
        if ((*it)->canManage(*tickedObject)) {
            (*it)->add(tickedObject);
        }
    }
}

void AbstractTickProvider::remove(const std::shared_ptr<ITickedObject>& tickedObject) {
    // Takers are counted by kind, not by membership: removing an object that was never added does
    // not throw if some manager could manage it.
    int takers = 0;
    for (auto it = tickerManagers_.rbegin(); it != tickerManagers_.rend(); ++it) {
        if (tickedObject && (*it)->canManage(*tickedObject)) {
            ++takers;
            (*it)->remove(tickedObject);
        }
    }
    if (takers == 0) {
        throw platform::Error(
            "Object removed from TickProvider is not handled by an appropriate TickerManager.");
    }
}

void AbstractTickProvider::update(std::int32_t now, double dt) {
    const auto managers = tickerManagers_; // a manager removed meanwhile still finishes this pass
    for (const auto& manager : managers) {
        if (manager->enabled()) {
            manager->update(now, dt);
        }
    }
}

} // namespace r51core::gameloop
