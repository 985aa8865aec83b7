#pragma once

#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "vess/fsm/structures/gameplaycontrollers/DescribedController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/DavaveIslandGameplayController.h"

namespace vess::fsm::gameplaycontrollers {

// The hub's social ink meter: "work_complete" while the meter is full, "idle_forever" otherwise.
// A tap resets the list of helping friends, then pays what the ink held has earned
// ("socialHelp.rewardMeter"): the rewards fly from the building, each reported as a currency
// transaction, and the meter's page opens when a flight has ended.
class SocialMeterGameplayController
    : public DescribedController<SocialMeterGameplayController, DavaveIslandGameplayController> {
public:
    static constexpr const char* SOUND = "$CATALOG$/sounds/UI/BV_UI_Davave_OpenSocialMeter.mp3";
    static constexpr const char* TUTORIAL = "social_meter";
    static constexpr const char* OVERLAY = "Stage3DSocialMeterOverlay";
    static constexpr const char* SOCIAL_INK_UPDATE = "social_ink_update_event";
    static constexpr const char* RESET_METER_HELPERS = "socialHelp.resetMeterHelpers";
    static constexpr const char* REWARD_METER = "socialHelp.rewardMeter";
    static constexpr const char* INK_SOCIAL = "ink_social";

    explicit SocialMeterGameplayController(entities::WorldObjectEntity* owner);

    // The building rule, then true: the state comes from the meter.
    bool applyServerState() override;
    void showClickUI() override;
    void helperReset() override;
    void onSocialInkUpdated();
    // The flight of each reward text (item notation) from the building; texts the notation
    // refuses are skipped and logged.
    void showSocialMeterDoober(const std::vector<std::string>& rewards);
    // The meter's page, unless a screen transition runs.
    void onDooberDone();
    // The meter level a payout reports: the highest level whose first reward has `itemKey`; 0 for
    // none.
    [[nodiscard]] static std::int32_t payoutLevel(const std::string& itemKey);

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();

protected:
    void constructed() override;

private:
    void checkForRewards();
    void onRewardReply(const platform::amf::Value& payload);
};

} // namespace vess::fsm::gameplaycontrollers
