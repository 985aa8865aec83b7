/*
 * Turns a text field record into a display object, through one process-wide factory when it is set
 * and through makeTextField() otherwise. The factory sits in a function-local static that
 * setFactory() swaps and make() reads at each call, so a change affects only objects made
 * afterwards.
 */
#include "platform/media/ClipTextFields.h"

#include "platform/core/ProcessReset.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace platform::media {

namespace {

ClipTextFields::Factory& factory() {
    static ClipTextFields::Factory f;
    // The initialiser of this static runs once, so the reset that empties the factory is
    // registered on first use and not at each call.
    [[maybe_unused]] static const bool tracked = ProcessReset::track(
        "platform::media::ClipTextFields", [] { factory() = nullptr; }, ProcessReset::Scope::Process);
    return f;
}

} // namespace

ClipTextFields::Factory ClipTextFields::setFactory(Factory f) {
    Factory previous = std::move(factory());
    factory() = std::move(f);
    return previous;
}

std::shared_ptr<DisplayObject> ClipTextFields::make(const ClipTextFieldRecord& record) {
    const auto& f = factory();
    return f ? f(record) : makeTextField(record);
}

std::shared_ptr<DisplayObject> ClipTextFields::makeTextField(const ClipTextFieldRecord& record) {
    static const char* const ALIGN[] = {"left", "center", "right", "justify"};
    auto field = std::make_shared<TextField>();
    TextFormat format(record.fontFamily.empty() ? std::nullopt
                                                : std::optional<std::string>(record.fontFamily),
                      record.size, record.colour);
    // The mask keeps the index inside the four names: Justify is 3 and picks "justify", while a
    // stray 5 would pick "center".
    format.align = ALIGN[static_cast<int>(record.align) & 3];
    field->setDefaultTextFormat(format);
    field->setText(record.text);
    field->setWidth(record.width);
    field->setHeight(record.height);
    if (record.x == 0 && record.y == 0) {
        return field;
    }
    // The timeline positions the placement's object itself, so an offset box needs a holder.
    auto holder = std::make_shared<Sprite>();
    field->setX(record.x);
    field->setY(record.y);
    holder->addChild(field);
    return holder;
}

} // namespace platform::media
