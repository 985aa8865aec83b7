/*
 * Gives the HUD counter tests their art, a recording notification service and control over rules,
 * server time and clock. WithArt hands a counter its clip directly, so the counter's own lookup
 * and update code runs without a download. SetUp() resets the tweens, loads the texts and starts
 * the notifications. A test then sets rules, state and server time, creates its counter, and works
 * it with run() and click().
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/VessDataManager.h"
#include "platform/extensions/LocalNotificationService.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/UserState.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/managers/notifications/RecordingNotificationService.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace hudtest {

using platform::amf::Value;

struct ScheduledNotification {
    std::string code;
    std::int64_t fireTime = 0; // whole seconds since the epoch
};

// The device's notification service behind the consented notification manager.
class RecordingNotifications : public platform::LocalNotificationService {
public:
    std::vector<ScheduledNotification> scheduled;
    // Repeated requests are kept in call order, so a test can count reschedules.
    void schedule(const std::string& code, const Request& request) override {
        scheduled.push_back({code, request.fireTime});
    }
    // Cancelled entries stay in the list: it tells what was asked for, not what is still pending.
    void cancel(const std::string&) override {}
};

// A counter given its art directly instead of through the asset pipeline.
template <class Counter> class WithArt : public Counter {
public:
    // art_ is set after Counter's constructor has run, and a virtual call made in that constructor
    // would not reach the override below. The art can therefore be handed out only once
    // construction is over.
    WithArt(typename Counter::ConstructionKey key, std::shared_ptr<platform::Sprite> art)
        : Counter(key), art_(std::move(art)) {
        this->clipDescriptor_ = nullptr;
    }

protected:
    std::shared_ptr<platform::Sprite> getSpriteAsset(const r51core::assets::AssetDescriptorPtr&,
                                                     r51core::assets::IAssetsContentRequester*,
                                                     bool) override {
        // The same sprite comes back on each call, whatever is asked for, so two counters must not
        // share one art: they would write into the same texts.
        return art_;
    }

private:
    std::shared_ptr<platform::Sprite> art_;
};

// The name has to match the one the counter looks for, or the counter goes without the part.
inline std::shared_ptr<platform::TextField> text(const std::string& name, double x = 0, double y = 0) {
    auto t = std::make_shared<platform::TextField>();
    t->setName(name);
    t->setX(x);
    t->setY(y);
    return t;
}
inline std::shared_ptr<platform::Shape> barFill(const std::string& name, double width = 200) {
    auto s = std::make_shared<platform::Shape>();
    s->setName(name);
    s->graphics()->beginFill(0x00ff00);
    s->graphics()->drawRect(0, 0, width, 10);
    s->graphics()->endFill();
    return s;
}
inline std::shared_ptr<platform::Sprite> button(const std::string& name) {
    auto b = std::make_shared<platform::Sprite>();
    b->setName(name);
    b->graphics()->beginFill(0xff0000);
    b->graphics()->drawRect(0, 0, 20, 20);
    b->graphics()->endFill();
    return b;
}

inline std::shared_ptr<platform::Sprite> energyArt() {
    auto art = std::make_shared<platform::Sprite>();
    art->addChild(text("label_tf"));
    art->addChild(text("timer_tf"));
    art->addChild(barFill("bar_mc"));
    art->addChild(button("add_btn"));
    art->addChild(button("phoneHit_btn"));
    return art;
}
inline std::shared_ptr<platform::Sprite> goldArt() {
    auto art = std::make_shared<platform::Sprite>();
    art->addChild(text("label_tf"));
    art->addChild(button("add_btn"));
    art->addChild(button("phoneHit_btn"));
    return art;
}
// The "level" text stands 7, 3 into the clip, so its origin differs from the clip's.
inline std::shared_ptr<platform::Sprite> xpArt() {
    // The value text and the bar sit one level down, in "xpholder", while the level text is a
    // direct child. The experience counter has to find its parts through that nesting.
    auto art = std::make_shared<platform::Sprite>();
    art->addChild(text("level", 7, 3));
    auto holder = std::make_shared<platform::Sprite>();
    holder->setName("xpholder");
    holder->addChild(text("xp"));
    holder->addChild(barFill("levelBar"));
    art->addChild(holder);
    return art;
}

// %x% is replaced by the XP still missing: at 100 XP with the next level at 300, the tooltip reads
// "200 XP to go".
inline const char* const HUD_TEXTS = R"(<texts>
  <generic><HUD_IN>in</HUD_IN></generic>
  <tooltip>
    <TOOLTIP_TEXT_EXPERIENCE>%x% XP to go</TOOLTIP_TEXT_EXPERIENCE>
    <TOOLTIP_TEXT_ENERGY_BAR>Energy</TOOLTIP_TEXT_ENERGY_BAR>
    <TOOLTIP_TEXT_GEMS_BAR>Gems</TOOLTIP_TEXT_GEMS_BAR>
  </tooltip>
</texts>)";

class HudCounterFixture : public gamedata2::GameDataFixture {
protected:
    std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
    // The shared player state itself, not a copy: the counters follow the same object, so a value
    // set here reaches them.
    vess::UserState& state = vess::UserState::instance();

    void SetUp() override {
        GameDataFixture::SetUp();
        vess::ui::ToolkitJuggler::reset();
        r51core::managers::I18nManager::instance().parse(HUD_TEXTS);
        vess::test::startNotificationsOn(notifications, {"energy_full"});
        // Drops whatever starting the notifications may have scheduled, so a test sees just its
        // own entries.
        notifications->scheduled.clear();
    }

    // An empty string leaves the rule out altogether, which is a different case from a rule
    // present with the value "0".
    void energyRules(const std::string& maximum, const std::string& amount, const std::string& interval) {
        std::map<std::string, std::string> rules;
        if (!maximum.empty()) {
            rules["maximum_energy_mobile"] = maximum;
        }
        if (!amount.empty()) {
            rules["energy_regenerate_amount_mobile"] = amount;
        }
        if (!interval.empty()) {
            rules["energy_regenerate_interval_mobile"] = interval;
        }
        putRules(rules);
    }
    // Server time S now; it runs on with the local clock.
    static void serverTime(double seconds) { backend::VessDataManager::instance().setServerTime(seconds); }
    // In steps of 10 ms, so the toolkit's tweens move with the frames.
    void run(double ms) {
        // Rounds up to a whole step: 15 ms would move the clock by 20.
        for (double t = 0; t < ms; t += 10) {
            time.advance(10);
        }
    }
    static void click(const std::shared_ptr<platform::DisplayObject>& target) {
        // Sent straight to the target, so no pointer position or hit area takes part.
        platform::MouseEvent e(platform::MouseEvent::CLICK, true);
        target->dispatchEvent(e);
    }
};

} // namespace hudtest
