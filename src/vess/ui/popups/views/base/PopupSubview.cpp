#include "vess/ui/popups/views/base/PopupSubview.h"

#include "r51core/Game.h"
#include "r51core/managers/I18nManager.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/components/PopupHeaderBase.h"

namespace vess::ui::popups {

PopupSubview::PopupSubview(ConstructionKey key)
    : UIComponentSprite(key), viewBounds_(0, 0, r51core::Game::appWidth(), r51core::Game::appHeight()) {}

std::string PopupSubview::getTitle() const {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(i18Title_, i18Group_);
}

void PopupSubview::setTextKeysI18(const std::string& i18Title, const std::string&) {
    i18Title_ = i18Title;
}

void PopupSubview::setParentHolder(const std::shared_ptr<PopupPageHolderView>& holder) {
    if (holder) {
        // The holder may finish loading after this page is gone, so the callback uses the raw
        // pointer only once the weak one locks.
        auto weak = std::weak_ptr<platform::DisplayObject>(weak_from_this());
        holder->addCompletionCallback([this, weak] {
            auto self = weak.lock();
            if (self && !isDisposed()) {
                onParentAssetsArrived();
            }
        });
    }
    parentHolder_ = holder;
    if (holder && ownHolder_ && holder != ownHolder_) {
        // The stand-in holder is replaced for good.
        auto standIn = std::move(ownHolder_);
        standIn->dispose();
    }
}

void PopupSubview::setParentHolderBgVisible(bool value) {
    if (auto holder = parentHolder()) {
        holder->showPaper(value);
        holder->showBackground(value);
    }
}

void PopupSubview::setData(vess::ui::popups::history::PageData value) {
    data_ = std::move(value);
    refresh();
}

void PopupSubview::setViewBounds(const platform::Rectangle& value) {
    viewBounds_ = value;
    invalidate();
}

// With bounds at y 80 and the page placed at y 80, the local top is 0; the size is unchanged.
platform::Rectangle PopupSubview::localViewBounds() const {
    return {viewBounds_.x - x(), viewBounds_.y - y(), viewBounds_.width, viewBounds_.height};
}

HeaderClass PopupSubview::getHeaderClass() const {
    return HeaderClass::of<PopupHeaderBase>();
}

void PopupSubview::dispose() {
    if (isDisposed()) {
        return;
    }
    UIComponentSprite::dispose();
    data_ = {};
    parentHolder_.reset();
    ownHolder_.reset();
}

} // namespace vess::ui::popups
