#include "platform/media/ClipTextFields.h"

#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/Sprite.h"

namespace platform::media {

namespace {

struct State {
    ClipTextFields::Factory factory;
    bool tracedDefault = false;
};

State& state() {
    static State s;
    [[maybe_unused]] static const bool tracked = ProcessReset::track(
        "platform::media::ClipTextFields", [] { state() = State{}; }, ProcessReset::Scope::Process);
    return s;
}

} // namespace

ClipTextFields::Factory ClipTextFields::setFactory(Factory factory) {
    auto& s = state();
    Factory previous = std::move(s.factory);
    s.factory = std::move(factory);
    return previous;
}

std::shared_ptr<DisplayObject> ClipTextFields::make(const ClipTextFieldRecord& record) {
    auto& s = state();
    if (s.factory) {
        return s.factory(record);
    }
    if (!s.tracedDefault) {
        s.tracedDefault = true;
        trace("ClipTextFields: no text field factory registered; text field " + record.name +
              " of a clip library is an empty sprite");
    }
    return std::make_shared<Sprite>();
}

} // namespace platform::media
