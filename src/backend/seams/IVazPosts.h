#pragma once

#include <string>

namespace backend::seams {

// The social feed's posts of the player's progress.
class IVazPosts {
public:
    virtual ~IVazPosts() = default;
    virtual void vazStructureUnlocked(const std::string& title, const std::string& key,
                                      const std::string& islandTitle) = 0;
    virtual void vazStructureUpgraded(const std::string& title, const std::string& key,
                                      const std::string& islandTitle) = 0;
    virtual void vazSceneUnlocked(const std::string& title, const std::string& name,
                                  const std::string& islandTitle) = 0;
};

} // namespace backend::seams
