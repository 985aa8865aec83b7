/*
 * Shows a loading clip with the localised loading text in it. The base class downloads the clip,
 * adds it and sets the text; the enter and exit views differ only in which clip they name and in
 * whether the text is set before or after the clip is added.
 */
#include "vess/HOG/ui/popups/BaseHOGLoadingView.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/display/MovieClip.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::HOG::ui::popups {

namespace {
// Registers both views under their qualified names during static initialisation.
[[maybe_unused]] const bool registered = [] {
    auto& registry = platform::ClassRegistry::instance();
    registry.registerClass<HOGLoaderEnterView>(HOGLoaderEnterView::QUALIFIED_NAME, {});
    registry.registerClass<HOGLoaderExitView>(HOGLoaderExitView::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

BaseHOGLoadingView::BaseHOGLoadingView(ConstructionKey key,
                                       r51core::assets::AssetDescriptorPtr clipDescriptor,
                                       bool textBeforeAdding)
    : UIComponentSprite(key), clipDescriptor_(std::move(clipDescriptor)),
      textBeforeAdding_(textBeforeAdding) {}

void BaseHOGLoadingView::addAssetsRequired() {
    addAssetToDownload(clipDescriptor_);
}

void BaseHOGLoadingView::onAssetsArrived() {
    clip_ = getClipAsset(clipDescriptor_, nullptr, false);
    // Without the clip the view stays empty, and the text is skipped because its field is a child
    // of the clip.
    if (!clip_) {
        return;
    }
    if (textBeforeAdding_) {
        setLoadingText();
        addChild(clip_);
    } else {
        addChild(clip_);
        setLoadingText();
    }
}

// Needs clip_ to be set, but works whether or not the clip has been added yet.
void BaseHOGLoadingView::setLoadingText() {
    // Art without the field shows the clip alone; GameText logs what it misses.
    (void)vess::ui::GameText::createFromChild(
        clip_.get(), TEXT_FIELD_NAME,
        r51core::managers::I18nManager::instance().getTextByKeyAndGroup("SCENE_LOADING_TEXT", "scenes"));
}

HOGLoaderEnterView::HOGLoaderEnterView(ConstructionKey key)
    : BaseHOGLoadingView(key, datatypes::VessAssetDescriptorEnum::loaderInklings(), false) {}

// Unlike the enter view, this one has its text in place before the clip is added.
HOGLoaderExitView::HOGLoaderExitView(ConstructionKey key)
    : BaseHOGLoadingView(key, datatypes::VessAssetDescriptorEnum::loaderInklingsReverse(), true) {}

} // namespace vess::HOG::ui::popups
