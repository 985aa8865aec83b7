#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vess/ui/popups/VessPopup.h"

namespace vess::messagecenter::popups {

class RequestFromFriendPopupView;

// The ask-friends popup: the player asks friends for a material, a speed-up of a craft
// ("social_speedup") or social ink ("ink_social"). Its view fills nine tenths of the game area.
class RequestFromFriendPopup : public ui::popups::VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.messagecenter.popups::RequestFromFriendPopup";
    static constexpr double VIEW_SCALE = 0.9;

    RequestFromFriendPopup(ConstructionKey key, std::string materialKey, std::int32_t requestType);

    // Shows it at once with its dim overlay over whatever popup is up; nothing before the popup
    // queue is set up (logged).
    static std::shared_ptr<RequestFromFriendPopup> show(const std::string& materialKey,
                                                        std::int32_t requestType);

    // The popup counts as the game area's height, so the queue keeps it at the top.
    [[nodiscard]] double popupHeight() const;
    void alignY() override;
    [[nodiscard]] const std::string& materialKey() const { return materialKey_; }
    [[nodiscard]] std::int32_t requestType() const { return requestType_; }
    [[nodiscard]] const std::shared_ptr<RequestFromFriendPopupView>& view() const { return view_; }

protected:
    void render() override;

private:
    std::string materialKey_;
    std::int32_t requestType_;
    std::shared_ptr<RequestFromFriendPopupView> view_;
};

} // namespace vess::messagecenter::popups
