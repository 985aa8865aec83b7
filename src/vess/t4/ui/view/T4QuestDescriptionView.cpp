/*
 * Registers the page under its qualified name during static initialisation and supplies a
 * T4QuestProgressBar as the footer of the tiled description.
 */
#include "vess/t4/ui/view/T4QuestDescriptionView.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/t4/ui/view/T4QuestProgressBar.h"

namespace vess::t4::ui::view {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<T4QuestDescriptionView>(
        T4QuestDescriptionView::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

T4QuestDescriptionView::T4QuestDescriptionView(ConstructionKey key, UserMacroQuest quest)
    : TiledQuestDescriptionView(key, std::move(quest)) {}

void T4QuestDescriptionView::addViewFooter() {
    // The bar is in place before the base's footer step runs, and one that already exists is kept.
    if (!_progressBar) {
        _progressBar = create<T4QuestProgressBar>();
    }
    TiledQuestDescriptionView::addViewFooter();
}

std::shared_ptr<T4QuestProgressBar> T4QuestDescriptionView::t4ProgressBar() const {
    // Null before the footer is added, so callers must test the result, as the popup's dispose
    // does.
    return std::dynamic_pointer_cast<T4QuestProgressBar>(_progressBar);
}

} // namespace vess::t4::ui::view
