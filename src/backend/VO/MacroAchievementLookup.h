#pragma once

#include <functional>
#include <memory>
#include <string>

namespace backend::VO {

class MacroAchievementTypeVO;

// The records' way to the achievement definitions, which live above them. The achievement manager
// installs its look-up when it is made; before that, and while it holds no definitions, no macro
// achievement has one.
class MacroAchievementLookup {
public:
    using Provider = std::function<std::shared_ptr<MacroAchievementTypeVO>(const std::string& macroKey)>;

    // Replaces the provider and returns the previous one.
    static Provider setProvider(Provider provider);
    [[nodiscard]] static std::shared_ptr<MacroAchievementTypeVO>
    getMacroAchievementTypeVOByKey(const std::string& key);
};

} // namespace backend::VO
