#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/UnlockedItemVO.h"
#include "platform/amf/Value.h"
#include "platform/core/Singleton.h"
#include "vess/managers/ISingleton.h"

namespace vess::managers {

// What the player has unlocked (islands and scenes), by kind and key. Filled from the P1 key
// "userUnlockedItemList" and grown by every "newUnlockedList".
class UserUnlocksManager final : public platform::Singleton<UserUnlocksManager>, public ISingleton {
    friend Singleton;

public:
    using Record = std::shared_ptr<backend::VO::UnlockedItemVO>;
    using KeyMap = std::map<std::string, Record>;

    void initialize() override;
    void reset() override;
    [[nodiscard]] bool isReady() const override { return isReady_; }

    [[nodiscard]] bool isUnlocked(std::int32_t type, const std::string& key) const;
    [[nodiscard]] KeyMap getUserUnlockedItemsByType(std::int32_t type) const;
    // Island records by `item_type_key_id` as numbers.
    [[nodiscard]] std::vector<Record> getSortedUserUnlockedIslands() const;
    void addUnlocks(const std::vector<Record>& unlockedItems);
    void addUnlocks(const platform::amf::Value& unlockedItems);

    UserUnlocksManager(const UserUnlocksManager&) = delete;
    UserUnlocksManager& operator=(const UserUnlocksManager&) = delete;

private:
public:
    explicit UserUnlocksManager(Token) {}

private:
    void onP1List(const platform::amf::Value& data);

    std::map<std::int32_t, KeyMap> unlocks_;
    bool isReady_ = false;
    bool initialized_ = false;
    std::uint64_t request_ = 0;
};

} // namespace vess::managers
