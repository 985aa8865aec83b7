#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace platform {
class MouseEvent;
class Sprite;
class TextField;
} // namespace platform
namespace r51core::ui {
class UIComponent;
}

namespace vess::ui {
class IDismissableArrow;
class UIComponentSprite;
} // namespace vess::ui

namespace vess::ui::settings {

class SettingsPopupSubview;

// The settings page of the shared page shell: the player's switches, the language, support and
// credits buttons, the terms and privacy links, the version and user id lines, and the
// cross-promotion button with the ad tile beside it. It keeps no settings of its own.
class UserSettingsView : public popups::PopupSubview {
public:
    // The link addresses: settings of the page.
    static inline std::string TERMS_URL = "https://terms.orvane.example/";
    static inline std::string PRIVACY_URL = "https://corporate.orvane.example/corporate/pp.html";
    static inline std::string SUPPORT_URL = "https://mobile-support.vess-studio.example/hidden-faq.php";

    explicit UserSettingsView(ConstructionKey key);

    [[nodiscard]] std::string getTitle() const override;
    // The cross-promotion ad zone of the running platform.
    [[nodiscard]] static std::string xPromoZone();

    [[nodiscard]] const std::shared_ptr<SettingsPopupSubview>& column() const { return column_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& orvaneButton() const { return orvane_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& xPromoTile() const { return tile_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& termsLink() const { return terms_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& privacyLink() const { return privacy_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& versionLine() const { return version_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& userIdLine() const { return userId_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::UIComponentSprite>& highlightArrow() const {
        return arrow_;
    }
    // The full-screen tap catcher of the highlight; null once tapped or gone with the page.
    [[nodiscard]] std::shared_ptr<platform::Sprite> tapCatcher() const;
    [[nodiscard]] bool isOpen() const { return open_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void openLink(const std::string& url);
    void onOrvaneTapped();
    void createHighlight();
    void removeHighlight();
    static bool adsAllowed();
    void updateAdZone();
    std::shared_ptr<platform::TextField> makeText(const std::string& text, double size, bool underline);
    void listenClick(const std::shared_ptr<platform::DisplayObject>& target, std::function<void()> onClick);

    std::shared_ptr<SettingsPopupSubview> column_;
    std::shared_ptr<platform::Sprite> orvane_;
    std::shared_ptr<platform::Sprite> tile_;
    std::shared_ptr<RowContainer> xPromoRow_;
    std::shared_ptr<RowContainer> linksRow_;
    std::shared_ptr<ColumnContainer> infoColumn_;
    std::shared_ptr<platform::TextField> terms_;
    std::shared_ptr<platform::TextField> privacy_;
    std::shared_ptr<platform::TextField> version_;
    std::shared_ptr<platform::TextField> userId_;
    std::shared_ptr<vess::ui::UIComponentSprite> arrow_;
    // The same arrow as a dismissable one; null while there is no arrow. Lives as long as arrow_.
    vess::ui::IDismissableArrow* dismissable_ = nullptr;
    std::vector<platform::ScopedListener> clicks_;
    bool zoneFetched_ = false;
    bool hasZone_ = false;
    platform::Point lastTilePoint_{0, 0};
    bool open_ = true;
};

} // namespace vess::ui::settings
