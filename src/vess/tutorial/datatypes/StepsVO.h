#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vess::tutorial::datatypes {

// One step of a tutorial: its type, every action-data child by tag (as text, or as markup for a
// child holding elements), the device class it is limited to and its jump label. A parsed step has
// every text present (empty when the file has none); a step built in code may leave them absent.
struct StepsVO {
    std::int32_t step_no = 0;
    std::optional<std::string> action_type;
    std::map<std::string, std::string> action_data;
    std::optional<std::string> device;
    std::optional<std::string> label;

    // Read at each call, since the screen may change: "small" below 5 inches of height, else
    // "big". A step without a device (absent, as code builds them) never runs.
    [[nodiscard]] bool isStepValid() const;

    // The action data's text of a tag, or `fallback` when the step has none.
    [[nodiscard]] std::string data(const std::string& tag, const std::string& fallback = {}) const;

    // The device class of this screen.
    [[nodiscard]] static std::string deviceClass();
};

} // namespace vess::tutorial::datatypes
