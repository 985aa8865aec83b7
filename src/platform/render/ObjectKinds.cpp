/*
 * Tests an object against each drawable kind with dynamic_cast and combines the bits; the header
 * caches the result per dynamic type, so it must depend on the type alone, not on the object's
 * state.
 */
#include "platform/render/ObjectKinds.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace platform::render {

unsigned ObjectKinds::classify(const DisplayObject& object) {
    unsigned kind = 0;
    if (dynamic_cast<const platform::Bitmap*>(&object) != nullptr) {
        kind |= Bitmap;
    }
    if (dynamic_cast<const TextField*>(&object) != nullptr) {
        kind |= Text;
    }
    if (dynamic_cast<const DisplayObjectContainer*>(&object) != nullptr) {
        kind |= Container;
    }
    return kind;
}

} // namespace platform::render
