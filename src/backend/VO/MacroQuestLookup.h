#pragma once

#include <functional>
#include <memory>
#include <string>

namespace backend::VO {

class VessMacroQuestTypeVO;

// The records' way to the quest tables, which live above them. The quest manager installs its
// look-up when it is made; before that, and after its tables are dropped, no quest has one.
class MacroQuestLookup {
public:
    using Provider = std::function<std::shared_ptr<VessMacroQuestTypeVO>(const std::string& macroQuestKey)>;

    // Replaces the provider and returns the previous one.
    static Provider setProvider(Provider provider);
    [[nodiscard]] static std::shared_ptr<VessMacroQuestTypeVO>
    getMacroQuestTypeVOByKey(const std::string& key);
};

} // namespace backend::VO
