/*
 * Chooses between a macro quest's picture and a kingdom's, gets its URL from the static quest
 * tables and hands it to the base class to load. A failure comes back through `onIconError`, which
 * tries the default picture once before it lets the base class handle the error.
 */
#include "vess/quests/ui/icons/QuestIconImage.h"

#include <algorithm>
#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/managers/QuestStaticData.h"
#include "vess/quests/ui/icons/QuestIconUrlEnum.h"

namespace vess::quests::ui::icons {

namespace {
// The rule's value comes from the server: a name with a folder in it would leave the quest folder.
bool plainFileName(const std::string& name) {
    // "quest.jxr" passes; "", "a/b.jxr" and "..\\b.jxr" fail, and so does "a..jxr", since two dots
    // in a row are refused anywhere.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}
} // namespace

QuestIconImage::QuestIconImage(ConstructionKey key, std::string macroQuestTypeKey, std::string islandKey,
                               OnComplete onCompleteCb, std::function<void()> onErrorCb)
    : BaseIconImage(key, std::move(onCompleteCb), std::move(onErrorCb)),
      macroQuestKey_(std::move(macroQuestTypeKey)), islandKey_(std::move(islandKey)) {
    if (macroQuestKey_.empty() && islandKey_.empty()) {
        throw platform::ArgumentError("");
    }
}

void QuestIconImage::loadImage() {
    if (!macroQuestKey_.empty()) {
        loadMacroQuestImage(macroQuestKey_);
    } else {
        loadIslandImage(islandKey_);
    }
}

void QuestIconImage::loadMacroQuestImage(const std::string& macroQuestKey) {
    const auto* tables = managers::QuestManager::instance().questStaticData();
    // Without tables, or without a URL for the key, no load starts and `onIconError` is not called
    // from here.
    if (tables == nullptr) {
        return;
    }
    if (const auto url = tables->getIconUrlForMacroQuest(macroQuestKey)) {
        loadFromURL(*url);
    }
}

void QuestIconImage::loadIslandImage(const std::string& islandKey) {
    const auto* tables = managers::QuestManager::instance().questStaticData();
    if (tables == nullptr) {
        return;
    }
    if (const auto url = tables->getQuestBookIconUrlForKingdom(islandKey)) {
        loadFromURL(*url);
    }
}

void QuestIconImage::onIconError() {
    if (isDisposed()) {
        return;
    }
    if (triedDefault_) {
        BaseIconImage::onIconError();
        return;
    }
    // Set before the second load starts, so that a failing default ends in the base class instead
    // of asking for itself again.
    triedDefault_ = true;
    const std::string url = QuestIconUrlEnum::default_icon();
    // Cuts off the folder that `default_icon()` put in front, because its own slashes would fail
    // the check on the name.
    const std::string name = url.substr(std::string(QuestIconUrlEnum::MACRO_QUEST_ICON_URL).size());
    if (!plainFileName(name)) {
        platform::trace("QuestIconImage: the default icon \"" + name + "\" is not a plain file name");
        BaseIconImage::onIconError();
        return;
    }
    // Subclasses hear of the fallback before the load begins, and only when a default is really
    // requested.
    onFallback();
    loadFromURL(url);
}

} // namespace vess::quests::ui::icons
