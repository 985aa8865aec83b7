/*
 * Set-up pieces that a gallery page calls: generated texts behind the game's lookup, islands with
 * their unlocks, and a watch that reports when a page can be shown. PageTexts::load and restore
 * form a pair around a page's life. ReadyWatch moves from polling to a half-second pause and then
 * to ready, with one main-loop task waiting at a time.
 */
#include "PageSeed.h"

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "backend/VO/IslandTypeVO.h"
#include "gallerysupport/GeneratedTexts.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/amf/Value.h"
#include "r51core/managers/I18nManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace uigallery {

void PageTexts::load(const std::filesystem::path& content, const std::string& extra) {
    // One parse holds them all.
    std::string xml = gallerysupport::readGeneratedTexts(content);
    if (!extra.empty()) {
        // Extra entries go in front of the last closing tag so that they parse as part of the same
        // list: "<texts>a</texts>" with "b" becomes "<texts>ab</texts>".
        const auto end = xml.rfind("</texts>");
        if (end == std::string::npos)
            throw std::runtime_error("the generated en_us texts have no end");
        xml.insert(end, extra);
    }
    r51core::managers::I18nManager::instance().parse(xml);
    // Keeps the replaced provider for restore. Loading twice without a restore in between would
    // store this page's own provider instead.
    previous_ = backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
        return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
    });
}

void PageTexts::restore() {
    if (previous_)
        backend::VO::TextLookup::setProvider(previous_);
    previous_ = nullptr;
}

void seedHubAndKingdoms(const std::string& open, const std::string& closed) {
    using platform::amf::Value;
    std::vector<std::shared_ptr<backend::VO::IslandTypeVO>> islands;
    int sort = 0;
    // The position gives the sort order: the hub 0, the open kingdom 1, the closed one 2.
    for (const auto& key : {std::string("davave"), open, closed}) {
        auto island = std::make_shared<backend::VO::IslandTypeVO>();
        island->key = key;
        island->tier = 1;
        island->sort = static_cast<std::uint32_t>(sort++);
        islands.push_back(island);
    }
    questtest::putTable("IslandTypeVO", islands);
    vess::managers::structures::StructureStaticDataManager::instance().initialize();
    Value unlocks = Value::array();
    // `closed` is left out, and that alone is what keeps it locked.
    for (const auto& key : {std::string("davave"), open}) {
        Value unlock = Value::object();
        unlock.set("item_type_enum_id", Value(1.0));
        unlock.set("item_type_key", Value(key));
        unlocks.push(unlock);
    }
    vess::managers::UserUnlocksManager::instance().addUnlocks(unlocks);
    // The islands' records are read when the player's city is set, as the start-up does.
    vess::managers::islands::UserIslandManager::instance().setCurrentCityId(7, false);
}

void ReadyWatch::start(std::function<bool()> in, std::function<void()> whenIn,
                       std::function<void()> whenReady) {
    // Starting again drops a watch still under way, so two polls cannot run side by side.
    cancel();
    in_ = std::move(in);
    whenIn_ = std::move(whenIn);
    whenReady_ = std::move(whenReady);
    ready_ = false;
    poll();
}

// Each round is a new 16 ms task, so the condition is first tested after start has returned. The
// tasks hold `this`: the watch has to outlive them or be cancelled.
void ReadyWatch::poll() {
    task_ = platform::MainLoop::instance().callAfter(16, [this] {
        task_ = 0;
        if (!in_ || !in_()) {
            poll();
            return;
        }
        if (whenIn_)
            whenIn_();
        task_ = platform::MainLoop::instance().callAfter(500, [this] {
            task_ = 0;
            // Set before the callback, which may itself ask whether the page is ready.
            ready_ = true;
            if (whenReady_)
                whenReady_();
        });
    });
}

// Also withdraws an earlier ready state; the stored callbacks stay until the next start replaces
// them.
void ReadyWatch::cancel() {
    platform::MainLoop::instance().cancel(task_);
    task_ = 0;
    ready_ = false;
}

} // namespace uigallery
