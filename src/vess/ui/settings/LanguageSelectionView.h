#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::ui {
class HTileSheet;
}

namespace vess::ui::settings {

// The page of the offered languages, two tiles a row. A tap tells the server at once; leaving the
// page with another language than the game's restarts the game in it, once the server has kept it.
class LanguageSelectionView : public popups::PopupSubview {
public:
    static constexpr int TILE_PADDING_X = 40;
    static constexpr int TILE_PADDING_Y = 15;

    explicit LanguageSelectionView(ConstructionKey key);

    [[nodiscard]] std::string getTitle() const override;
    // One record per offered locale, in locale-code order.
    [[nodiscard]] static std::vector<TileCreationData> getLanguageData();
    void showTiles(const std::vector<TileCreationData>& records);

    [[nodiscard]] const std::string& runningLocale() const { return runningLocale_; }
    [[nodiscard]] const std::optional<std::string>& chosenLocale() const { return chosenLocale_; }
    [[nodiscard]] const std::shared_ptr<HTileSheet>& sheet() const { return sheet_; }

    void dispose() override;

protected:
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void buildSheet();
    void onLanguageToggle(platform::Event& event);

    std::string runningLocale_;
    std::optional<std::string> chosenLocale_;
    std::shared_ptr<HTileSheet> sheet_;
    std::vector<TileCreationData> records_;
    platform::ScopedListener toggleListener_;
    bool built_ = false;
};

} // namespace vess::ui::settings
