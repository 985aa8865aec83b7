/*
 * Turns a character's name into a folder path, lets the world object base load and render it, then
 * starts or freezes the animation found in the result. Both ends of a load, rendering and failure,
 * meet in one report that goes out a single time, so a listener can wait on that event alone.
 * Disposal stops the animation before the base takes the tree apart.
 */
#include "vess/quests/ui/conversation/QuestCharacterComponent.h"

#include <cmath>
#include <utility>

#include "assets/data/AssetClip.h"
#include "backend/VO/UserProfileVO.h"
#include "platform/display/Rectangle.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/UserState.h"
#include "vess/managers/RuleManager.h"
#include "vess/worldengine/loaders/WorldObjectAssetLoader.h"

namespace vess::quests::ui::conversation {

// The base is initialised before name_, so the path is built while the string is still whole; only
// then is it moved.
QuestCharacterComponent::QuestCharacterComponent(ConstructionKey key, std::string name)
    : WorldObjectRenderer(key, nullptr, getCharacterPathURL(name)), name_(std::move(name)) {
    // A name that names no safe folder fails at once instead of waiting for a load.
    loadEmptyConstructionPath_ = true;
    setTouchable(false);
}

QuestCharacterComponent::~QuestCharacterComponent() = default;

std::string QuestCharacterComponent::getCharacterPathURL(const std::string& character) {
    return datatypes::ConversationCharacters::expressionPathURL(character);
}

// With the rule at 0 and a content scale of 1 this gives 700 * 1 / 2 = 350; fractions are cut off,
// not rounded.
int QuestCharacterComponent::clipHeight() {
    double height = managers::RuleManager::instance().getAnimatedCharacterHeight();
    if (height == 0) {
        height = DEFAULT_CHARACTER_HEIGHT;
    }
    return static_cast<int>(height *
                            r51core::managers::DeviceConfigManager::instance().getContentScaleFactor() / 2);
}

std::shared_ptr<assets::loader::ObjectAssetLoader> QuestCharacterComponent::createLoader() {
    // Pictures rather than compressed textures; sources and records let go after upload.
    return std::make_shared<worldengine::loaders::WorldObjectAssetLoader>(true, false, true);
}

void QuestCharacterComponent::renderObject(
    const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) {
    WorldObjectRenderer::renderObject(rootRecord);
    // The base call may leave this object disposed, and then neither the tree nor the report may
    // be touched.
    if (isDisposed()) {
        return;
    }
    if (const auto& root = rootObj(); root && root->numChildren() > 0) {
        // A first child of another kind leaves animation_ null: it is still made visible, but
        // nothing is played.
        animation_ = std::dynamic_pointer_cast<assets::data::AssetClip>(root->getChildAt(0));
        if (auto first = root->getChildAt(0)) {
            first->setVisible(true);
            first->setTouchable(false);
        }
    }
    if (animation_) {
        const auto& profile = UserState::instance().userProfile();
        if (profile && profile->quality_high != 0) {
            animation_->play(true);
        } else {
            // Without a profile, or with quality_high at 0, the character stands still on frame 1.
            animation_->stop();
            animation_->gotoFrameNumber(1);
        }
    }
    // The clip is half as wide again as the rendered width, so it can only be set after the base
    // has rendered.
    setClipRect(platform::Rectangle(0, 0, 1.5 * width(), clipHeight()));
    reportFullyLoaded();
}

void QuestCharacterComponent::onFailure() {
    WorldObjectRenderer::onFailure();
    if (!isDisposed()) {
        reportFullyLoaded();
    }
}

void QuestCharacterComponent::reportFullyLoaded() {
    if (reported_) {
        return;
    }
    reported_ = true;
    dispatchEvent(platform::Event(ASSET_FULLY_LOADED));
}

void QuestCharacterComponent::dispose() {
    if (animation_) {
        animation_->stop();
        animation_.reset();
    }
    WorldObjectRenderer::dispose();
}

} // namespace vess::quests::ui::conversation
