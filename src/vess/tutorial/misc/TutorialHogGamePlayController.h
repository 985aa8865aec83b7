#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "vess/HOG/controllers/NormalHogGamePlayController.h"

namespace vess::tutorial::misc {

// The play of the tutorial's scene: one listed object until the first find, then the usual list;
// each find is a funnel line and an "object_found" on the tutorial's bus, which the steps wait for.
class TutorialHogGamePlayController : public HOG::controllers::NormalHogGamePlayController {
public:
    // The first find's number in the funnel.
    static constexpr std::int32_t FIRST_FIND_NUMBER = 4;

    explicit TutorialHogGamePlayController(ObjectMap findMap);

    // The funnel's word for a device type: "fb" off devices ("web"), "phone", else "tablet".
    [[nodiscard]] static std::string deviceWordOf(const std::string& deviceType);
    // The funnel line of a find: its message ("hog_glow_" and the name for the first find, "hog_"
    // and the name after) and its context (the device word, "-", the find number).
    [[nodiscard]] static std::pair<std::string, std::string>
    findLine(const std::string& deviceWord, std::int32_t findNumber, const std::string& objectName);

    [[nodiscard]] std::int32_t findNumber() const { return findNumber_; }
    [[nodiscard]] bool oneObjectMode() const { return oneObjectMode_; }

protected:
    void onHiddenObjectSelected(platform::Event& event) override;
    [[nodiscard]] bool canAddMoreHogItem() override;
    // Fills every free tile, where the normal play lists one object a find.
    void findNextObject() override;

private:
    std::int32_t findNumber_ = FIRST_FIND_NUMBER;
    bool oneObjectMode_ = true;
    std::string deviceWord_;
};

} // namespace vess::tutorial::misc
