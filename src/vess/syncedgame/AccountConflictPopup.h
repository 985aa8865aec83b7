#pragma once

#include <functional>
#include <memory>

#include "vess/ui/VessPopupTemplateSmall.h"

namespace backend::VO {
class UserVO;
}
namespace r51core::ui {
class CustomTextField;
}

namespace vess::syncedgame {

// A social login of the player already belongs to another game account: both accounts side by
// side (level, xp, gems), button 1 keeps this one, button 2 switches. The close button does not
// close: it opens the blocking refresh that forgets the login, for Facebook and Game Center.
class AccountConflictPopup : public ui::VessPopupTemplateSmall {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.syncedgame::AccountConflictPopup";

    AccountConflictPopup(ConstructionKey key, std::shared_ptr<backend::VO::UserVO> otherAccount,
                         std::function<void()> switchAction, std::function<void()> stayAction);

    // Shown independently over the dim overlay.
    static std::shared_ptr<AccountConflictPopup> show(std::shared_ptr<backend::VO::UserVO> otherAccount,
                                                      std::function<void()> switchAction,
                                                      std::function<void()> stayAction);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& currentButton() const { return button1_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& otherButton() const { return button2_; }

    void onStayClicked();
    void onSwitchClicked();
    // The refresh popup of the other account's network; nothing for another network.
    void onCloseClicked();

    void dispose() override;
    // Only the two buttons close the popup; the close button's close runs onCloseClicked instead.
    void closeThisPopup(platform::Event* event = nullptr) override;

protected:
    [[nodiscard]] r51core::assets::AssetDescriptorPtr getAssetDescriptor() const override;
    void init() override;

private:
    void fillAccount(const std::shared_ptr<platform::Sprite>& button, double level, double xp, double gems);

    std::shared_ptr<backend::VO::UserVO> otherAccount_;
    std::function<void()> switchAction_;
    std::function<void()> stayAction_;
    std::shared_ptr<platform::Sprite> button1_;
    std::shared_ptr<platform::Sprite> button2_;
    bool choosing_ = false;
};

} // namespace vess::syncedgame
