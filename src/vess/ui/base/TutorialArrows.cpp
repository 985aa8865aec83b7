/*
 * Keeps two replaceable factory functions in one function-local static and calls them on request;
 * until install() supplies a callable, or after it is given an empty one, the matching request
 * returns null.
 */
#include "vess/ui/base/TutorialArrows.h"

#include <utility>

namespace vess::ui {

namespace {

struct Makers {
    TutorialArrows::Maker arrow;
    TutorialArrows::Maker dismissable;
};

Makers& makers() {
    static Makers installed;
    return installed;
}

} // namespace

std::shared_ptr<UIComponentSprite> TutorialArrows::make() {
    return makers().arrow ? makers().arrow() : nullptr;
}

std::shared_ptr<UIComponentSprite> TutorialArrows::makeDismissable() {
    return makers().dismissable ? makers().dismissable() : nullptr;
}

void TutorialArrows::install(Maker arrow, Maker dismissable) {
    makers() = Makers{std::move(arrow), std::move(dismissable)};
}

} // namespace vess::ui
