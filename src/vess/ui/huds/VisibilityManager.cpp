/*
 * Moves HUD elements out and back with tweens on the shared ToolkitJuggler, guided by a table of
 * home coordinates keyed by element address. Hiding records the home and then slides or jumps;
 * showing looks the home up, slides to it and erases the record on arrival. A slide or jump first
 * removes the element's running tweens, so two of them do not fight over one coordinate. The table
 * is process-wide state, shared by every caller.
 */
#include "vess/ui/huds/VisibilityManager.h"

#include <map>

#include "platform/core/ProcessReset.h"
#include "platform/display/DisplayObject.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace vess::ui::huds {

namespace {

constexpr const char* REVEAL_SOUND = "$CATALOG$/sounds/UI/BV_UI_HUDReveal.mp3";

struct Home {
    std::weak_ptr<platform::DisplayObject> element;
    double x = 0;
    double y = 0;
};

// The first call also registers reset() with ProcessReset; the static flag makes that happen once,
// however often the table is fetched.
std::map<const platform::DisplayObject*, Home>& homes() {
    static std::map<const platform::DisplayObject*, Home> table;
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("vess.ui.huds::VisibilityManager", [] { VisibilityManager::reset(); });
    return table;
}

// A freed element's address may be taken by a new one: its stale record must not serve it.
void dropExpired() {
    std::erase_if(homes(), [](const auto& entry) { return entry.second.element.expired(); });
}

void recordHome(const std::shared_ptr<platform::DisplayObject>& element) {
    // Purging comes first because try_emplace keeps an entry it finds: a dead element's
    // coordinates would otherwise stay as the home of a new one at the same address.
    dropExpired();
    homes().try_emplace(element.get(), Home{element, element->x(), element->y()});
}

// The tween names the element only as its target; the accessors hold it weakly, so a slide of an
// element that went moves nothing.
std::shared_ptr<platform::gpu::Tween> slide(const std::shared_ptr<platform::DisplayObject>& element,
                                            std::optional<double> x, std::optional<double> y, double time,
                                            double delay) {
    // The raw address is the tag that removeTweens later matches, so it has to be the same pointer
    // the callers pass there.
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(element.get()), time);
    std::weak_ptr<platform::DisplayObject> weak = element;
    if (x) {
        tween->animate(
            "x",
            [weak] {
                auto e = weak.lock();
                return e ? e->x() : 0.0;
            },
            [weak](double v) {
                if (auto e = weak.lock()) {
                    e->setX(v);
                }
            },
            *x);
    }
    if (y) {
        tween->animate(
            "y",
            [weak] {
                auto e = weak.lock();
                return e ? e->y() : 0.0;
            },
            [weak](double v) {
                if (auto e = weak.lock()) {
                    e->setY(v);
                }
            },
            *y);
    }
    tween->setDelay(delay);
    return tween;
}

} // namespace

void VisibilityManager::hide(const std::shared_ptr<platform::DisplayObject>& element, std::optional<double> x,
                             std::optional<double> y, double time, double delay) {
    if (!element) {
        return;
    }
    recordHome(element);
    auto& juggler = ToolkitJuggler::instance();
    juggler.removeTweens(element.get());
    // The bitmap cache stays on while the element is away; show() turns it off again, on arrival
    // or at once when there is no home.
    element->setCacheAsBitmap(true);
    juggler.add(slide(element, x, y, time, delay));
    // The tween runs on although nothing is seen, so the coordinates still travel to the target.
    element->setVisible(false);
}

void VisibilityManager::hideInstant(const std::shared_ptr<platform::DisplayObject>& element,
                                    std::optional<double> x, std::optional<double> y) {
    if (!element) {
        return;
    }
    recordHome(element);
    ToolkitJuggler::instance().removeTweens(element.get());
    if (x) {
        element->setX(*x);
    }
    if (y) {
        element->setY(*y);
    }
    element->setVisible(false);
}

void VisibilityManager::show(const std::shared_ptr<platform::DisplayObject>& element,
                             std::function<void()> onComplete, double time, double delay, bool isTopBar) {
    if (!element) {
        return;
    }
    element->setVisible(true);
    if (isTopBar) {
        audio::AudioManager::instance().CreateAndPlay(REVEAL_SOUND, audio::AudioConstants::SOUND);
    }
    dropExpired();
    auto it = homes().find(element.get());
    // With no home there is nowhere to slide to, so the element stays where it stands and the
    // callback runs before show() returns.
    if (it == homes().end()) {
        element->setCacheAsBitmap(false);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    auto& juggler = ToolkitJuggler::instance();
    juggler.removeTweens(element.get());
    auto tween = slide(element, it->second.x, it->second.y, time, delay);
    std::weak_ptr<platform::DisplayObject> weak = element;
    tween->setOnComplete([weak, onComplete = std::move(onComplete)] {
        auto e = weak.lock();
        if (!e) {
            return;
        }
        e->setCacheAsBitmap(false);
        // The record goes only on arrival. If a hide cuts in at x = 400 on the way back to 100,
        // the home is still 100; after arrival the next hide records afresh.
        homes().erase(e.get());
        if (onComplete) {
            onComplete();
        }
    });
    juggler.add(std::move(tween));
}

// Neither moves the element nor stops its tweens. A later show() finds no home, and a later hide
// records the position of that moment.
void VisibilityManager::resetLastPosition(const platform::DisplayObject* element) {
    homes().erase(element);
}

bool VisibilityManager::hasHome(const platform::DisplayObject* element) {
    dropExpired();
    return homes().count(element) != 0;
}

void VisibilityManager::reset() {
    auto& table = homes();
    for (const auto& [key, home] : table) {
        // Only a live element's address is used to remove tweens. The elements stay where they
        // are, hidden or halfway.
        if (auto e = home.element.lock()) {
            ToolkitJuggler::instance().removeTweens(key);
        }
    }
    table.clear();
}

} // namespace vess::ui::huds
