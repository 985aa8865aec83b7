/*
 * Loads a speaker's still picture through the shared asset manager and announces the outcome one
 * main-loop turn later. Success and failure both end in the same deferred report, and the pending
 * task's id together with the ready flag lets only the first outcome count. Disposal cancels that
 * report, drops the picture and releases the loaded content.
 */
#include "vess/quests/ui/conversation/QuestConversationNativeCharacterComponent.h"

#include <utility>

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "r51core/Game.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "vess/datatypes/ConversationCharacters.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/viz/VIZManager.h"

namespace vess::quests::ui::conversation {

namespace {
using r51core::assets::AssetsLoaderManager;
} // namespace

QuestConversationNativeCharacterComponent::QuestConversationNativeCharacterComponent(std::string charName)
    : charName_(std::move(charName)) {
    setName(charName_);
}

QuestConversationNativeCharacterComponent::~QuestConversationNativeCharacterComponent() {
    // The pending turn is cancelled here too, for an object destroyed without dispose().
    if (readyTask_ != 0) {
        platform::MainLoop::instance().cancel(readyTask_);
    }
}

void QuestConversationNativeCharacterComponent::load() {
    // loading_ is never reset, so a second call does nothing, even after a failure.
    if (loading_ || disposed_) {
        return;
    }
    loading_ = true;
    const std::string url = datatypes::ConversationCharacters::artURL(charName_);
    // An animated character has no still picture to load here, so it takes the failure path as
    // well. The event still waits for the next turn, so a listener added right after load() hears
    // it.
    if (url.empty() || datatypes::ConversationCharacters::isAnimated(charName_)) {
        // A key outside the safe set steers no path: the speaker simply has no picture.
        onFailed();
        return;
    }
    descriptor_ = datatypes::VessAssetDescriptorEnum::makeDescriptorForImageLoad(url, true);
    // shared_from_this() needs a shared owner, so load() can't be called from the constructor or
    // on a stack object.
    std::weak_ptr<QuestConversationNativeCharacterComponent> weak =
        std::static_pointer_cast<QuestConversationNativeCharacterComponent>(shared_from_this());
    AssetsLoaderManager::instance().getSingleAsset(
        descriptor_,
        [weak](platform::Event*) {
            if (auto self = weak.lock()) {
                self->onLoaded();
            }
        },
        [weak](platform::Event*) {
            if (auto self = weak.lock()) {
                self->onFailed();
            }
        });
}

void QuestConversationNativeCharacterComponent::onLoaded() {
    // readyTask_ covers the gap between an outcome and its announcement, ready_ the time after it.
    if (disposed_ || ready_ || readyTask_ != 0) {
        return;
    }
    auto data = AssetsLoaderManager::instance().getContentbyType(descriptor_, "BitmapData").asBitmapData();
    // readyTask_ is still 0 at this point, so onFailed() passes its own guard and reports.
    if (!data) {
        onFailed();
        return;
    }
    picture_ = std::make_shared<platform::Bitmap>(std::move(data));
    picture_->setSmoothing(true);
    addChild(picture_);
    reportReadyNextTurn();
}

void QuestConversationNativeCharacterComponent::onFailed() {
    if (disposed_ || ready_ || readyTask_ != 0) {
        return;
    }
    failed_ = true;
    r51core::Game::Trace("unable to  load a character image--", charName_);
    const platform::Error error("character asset failed  " + charName_);
    viz::VIZManager::instance().logError(1, &error, error.message());
    reportReadyNextTurn();
}

void QuestConversationNativeCharacterComponent::reportReadyNextTurn() {
    std::weak_ptr<QuestConversationNativeCharacterComponent> weak =
        std::static_pointer_cast<QuestConversationNativeCharacterComponent>(shared_from_this());
    readyTask_ = platform::MainLoop::instance().callAfter(0, [weak] {
        auto self = weak.lock();
        if (!self || self->disposed_) {
            return;
        }
        // State is settled before the event goes out: a listener sees isReady() as true, and one
        // that calls dispose() finds no task left to cancel.
        self->readyTask_ = 0;
        self->ready_ = true;
        self->dispatchEvent(platform::Event(ASSETS_READY_EVENT));
    });
}

void QuestConversationNativeCharacterComponent::dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (readyTask_ != 0) {
        platform::MainLoop::instance().cancel(readyTask_);
        readyTask_ = 0;
    }
    if (picture_) {
        removeChild(picture_.get());
        picture_.reset();
    }
    // The descriptor stays null when the name was turned down before a load began.
    if (descriptor_) {
        AssetsLoaderManager::instance().deleteContent(descriptor_);
    }
    // Comes last because the parent may hold the last reference; no member is touched after it.
    if (parent() != nullptr) {
        parent()->removeChild(this);
    }
}

} // namespace vess::quests::ui::conversation
