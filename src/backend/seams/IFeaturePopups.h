#pragma once

#include <string>

namespace backend::seams {

// The progression and feature popups that the island and hub building controllers open through
// the popup queue.
class IFeaturePopups {
public:
    virtual ~IFeaturePopups() = default;
    // The coming-soon popup of a feature ("achievements", "t3_theater").
    virtual void showComingSoonPopup(const std::string& feature) = 0;
    // The unlock popups of a kingdom: tier 2's, and tier 1's for every other tier.
    virtual void showT1UnlockPopup(const std::string& islandKey) = 0;
    virtual void showT2UnlockPopup(const std::string& islandKey) = 0;
    // The intro popup of a tier-3 scene.
    virtual void showT3IntroPopup(const std::string& sceneName) = 0;
};

} // namespace backend::seams
