#pragma once

#include <string>

namespace backend::seams {

// The feature popups that the hub building controllers open through the popup queue.
class IFeaturePopups {
public:
    virtual ~IFeaturePopups() = default;
    // The coming-soon popup of a feature ("achievements", "t3_theater").
    virtual void showComingSoonPopup(const std::string& feature) = 0;
    // The intro popup of a tier-3 scene.
    virtual void showT3IntroPopup(const std::string& sceneName) = 0;
};

} // namespace backend::seams
