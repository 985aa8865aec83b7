/*
 * Gives the popup tests a stage, a layer, an initialised queue and popups whose names can be read
 * back. PopupFixture registers the popup classes and listens on the global bus, writing one log
 * line per event; RecordingTransition writes into the same log, so a test can check the order of
 * events and transition calls together. The constructor has done all this before a test can call
 * make. Registry, bus, stage reference and queue are process-wide, so the destructor takes the
 * listeners and the stage away again.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../support/VirtualTime.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/Popup.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/events/PopupEvent.h"
#include "r51core/popups/events/PopupTransitionEvent.h"
#include "r51core/ui/layering/LayerManager.h"

namespace popuptest {

using namespace r51core::popups;
using Log = std::vector<std::string>;

// A named popup over a 100 x 50 sprite, with the priority it is given.
class NamedPopup : public Popup {
public:
    // The priority is set in the body because the field is inherited and cannot stand in this
    // initialiser list.
    NamedPopup(ConstructionKey key, std::string name, int priority = 0)
        : Popup(key, makeSprite()), name(std::move(name)) {
        priority_ = priority;
    }
    // Static because it runs to supply the base constructor's argument, before the object exists.
    // The filled rectangle is what gives the sprite its 100 x 50 size, on which the centring
    // figures rest.
    static std::shared_ptr<platform::DisplayObject> makeSprite() {
        auto s = std::make_shared<platform::Sprite>();
        s->graphics()->beginFill(0xffffff);
        s->graphics()->drawRect(0, 0, 100, 50);
        return s;
    }
    void noTransition() { useTransition_ = false; }
    std::string name;
};
// This and the three types after it add nothing, so popups can differ by class alone. The
// inherited constructor stays public although the using line stands in the private part:
// inheriting keeps the access it has in the base.
class PopupA : public NamedPopup {
    using NamedPopup::NamedPopup;
};
class PopupB : public NamedPopup {
    using NamedPopup::NamedPopup;
};
class PopupC : public NamedPopup {
    using NamedPopup::NamedPopup;
};
class PopupD : public NamedPopup {
    using NamedPopup::NamedPopup;
};

// Writes down the transition calls, then does what the base does.
class RecordingTransition : public Transition {
public:
    explicit RecordingTransition(Log& log) : log_(log) {}
    void killTransition(const std::shared_ptr<Popup>& popup) override {
        log_.push_back("killTransition " + nameOf(popup));
    }
    static std::string nameOf(const std::shared_ptr<Popup>& p) {
        // The cast gives null both for a null pointer and for a popup that is not a NamedPopup, so
        // both come out as "?".
        auto* named = dynamic_cast<NamedPopup*>(p.get());
        return named ? named->name : "?";
    }

private:
    Log& log_;
};

// A stage at 60 fps, a popup layer on a container, the queue initialised on it, and a log of the
// popup events on the global bus ("type name").
class PopupFixture {
public:
    // The members below are built before this body runs, so the stage, layer and transition used
    // here already exist.
    PopupFixture() {
        auto& registry = platform::ClassRegistry::instance();
        registry.registerClass<NamedPopup>("popuptest::NamedPopup", {});
        registry.registerClass<PopupA>("popuptest::PopupA", {});
        registry.registerClass<PopupB>("popuptest::PopupB", {});
        registry.registerClass<PopupC>("popuptest::PopupC", {});
        registry.registerClass<PopupD>("popuptest::PopupD", {});
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(60);
        layerManager.addLayer(layer);
        queue.initialize(layer, transition);
        auto& bus = r51core::managers::GlobalEventManager::instance();
        for (const char* type :
             {PopupEvent::POPUP_CREATED, PopupEvent::POPUP_ADDED_TO_STAGE, PopupEvent::POPUP_SHOWN,
              PopupEvent::POPUP_REMOVED, PopupEvent::POPUP_REMOVED_FROM_STAGE, PopupEvent::STAGE_CLEARED,
              PopupTransitionEvent::TRANSITION_STARTED, PopupTransitionEvent::TRANSITION_ENDED}) {
            // The lambda copies the type pointer, because the loop variable is gone by the time an
            // event arrives.
            handles.push_back(bus.addEventListener(
                type,
                [this, type](platform::Event& e) {
                    // The two event classes carry the popup in separate fields, hence the two
                    // casts. If neither yields a popup, the line ends in "-".
                    std::shared_ptr<Popup> p;
                    if (auto* pe = dynamic_cast<PopupEvent*>(&e)) {
                        p = pe->popup;
                    } else if (auto* te = dynamic_cast<PopupTransitionEvent*>(&e)) {
                        p = te->popup;
                    }
                    log.push_back(std::string(type) + " " + (p ? RecordingTransition::nameOf(p) : "-"));
                },
                false, 1)); // before the queue's own handler, so nested events come after
        }
    }
    // The listeners capture this and the bus outlives the fixture, so they must be removed here.
    // The stage reference was given a plain pointer to the fixture's stage and is cleared for the
    // same reason.
    ~PopupFixture() {
        for (auto& h : handles) {
            r51core::managers::GlobalEventManager::instance().removeEventListener(h);
        }
        r51core::device::StageReference::setStage(nullptr);
    }
    // Goes through create because the popup constructors want a ConstructionKey; T must accept a
    // name and a priority after that key.
    template <class T = NamedPopup> std::shared_ptr<T> make(const std::string& name, int priority = 0) {
        return r51core::ui::UIComponent::create<T>(name, priority);
    }
    // The names of the queue's staged popups.
    [[nodiscard]] std::vector<std::string> stagedNames() const {
        // Keeps the order of stagedPopUps, so comparing the result with a list checks order as
        // well as membership.
        std::vector<std::string> out;
        for (const auto& p : queue.stagedPopUps()) {
            out.push_back(RecordingTransition::nameOf(p));
        }
        return out;
    }

    // Declaration order counts here: container comes before layerManager, which is built from it,
    // and log before transition, which keeps a reference to it.
    testsupport::VirtualTime time;
    Log log;
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    r51core::ui::LayerManager layerManager{container};
    std::shared_ptr<r51core::ui::Layer> layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    std::shared_ptr<RecordingTransition> transition = std::make_shared<RecordingTransition>(log);
    PopupManager& queue = PopupManager::instance();
    std::vector<platform::ListenerHandle> handles;
};

} // namespace popuptest
