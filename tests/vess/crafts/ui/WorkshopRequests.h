#pragma once
// What the real workshop view manager was asked to open, for the tests of those who open it
// without its pages: the hub's refresh is due at every request, so each request waits for it and
// is read there (the refresh never ends, so nothing is shown); a tutorial's request, which never
// waits, is read by the maker of its page and shows the page on the popup front. The slots popup
// is counted and never made.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace crafttest {

class WorkshopRequests {
public:
    struct Opened {
        std::string viewType;
        std::string craftType;
        // The page's record: a recipe, or the building of an upgrade page; null for neither.
        std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe;
        std::shared_ptr<backend::VO::StructureBaseTypeVO> building;
    };

    WorkshopRequests() = default;
    WorkshopRequests(const WorkshopRequests&) = delete;
    WorkshopRequests& operator=(const WorkshopRequests&) = delete;
    ~WorkshopRequests() { uninstall(); }

    void install() {
        auto& views = Views::instance();
        views.setHubSyncGate({[] { return true; }, [] {},
                              [this](std::function<void()>) {
                                  const auto& pending = Views::instance().pendingRequest();
                                  if (pending) {
                                      note(pending->viewType, pending->craftType, pending->data);
                                  }
                              }});
        views.setSlotsPopupMaker([this]() -> std::shared_ptr<vess::ui::popups::VessPopup> {
            ++slotsPopups;
            return nullptr;
        });
        for (const char* kind : TUTORIAL_PAGES) {
            views.registerTutorialPage(kind, [this, kind](const std::string& craftType,
                                                          const vess::ui::popups::history::PageData& data) {
                note(kind, craftType, data);
                return r51core::assets::WaitingForAssetsSprite::create<vess::ui::popups::PopupSubview>();
            });
        }
        installed_ = true;
    }
    void uninstall() {
        if (!installed_) {
            return;
        }
        installed_ = false;
        auto& views = Views::instance();
        for (const char* kind : TUTORIAL_PAGES) {
            views.registerTutorialPage(kind, nullptr);
        }
        views.setSlotsPopupMaker(nullptr);
        views.setHubSyncGate({});
        views.reset();
    }
    // "VIEW TYPE", then " recipe" or " building" for the page's record, per request.
    [[nodiscard]] std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& o : opened) {
            out.push_back(o.viewType + " " + o.craftType +
                          (o.recipe     ? " recipe"
                           : o.building ? " building"
                                        : ""));
        }
        return out;
    }

    std::vector<Opened> opened;
    int slotsPopups = 0;
    // Told of each request as it is read, for a fixture that logs it among other calls.
    std::function<void(const Opened&)> onOpened;

private:
    using Views = vess::crafts::ui::CraftViewManager;
    static constexpr const char* TUTORIAL_PAGES[] = {
        vess::crafts::ui::CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW_TUTORIAL,
        vess::crafts::ui::CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW_TUTORIAL,
        vess::crafts::ui::CraftViewTypeEnum::CRAFT_CHARACTER_DETAILS_PAGE_VIEW_TUTORIAL};

    void note(const std::string& viewType, const std::string& craftType,
              const vess::ui::popups::history::PageData& data) {
        const auto record = data.as<vess::crafts::ui::CraftPageRecord>();
        opened.push_back(
            {viewType, craftType, record ? record->recipe : nullptr, record ? record->structure : nullptr});
        if (onOpened) {
            onOpened(opened.back());
        }
    }

    bool installed_ = false;
};

} // namespace crafttest
