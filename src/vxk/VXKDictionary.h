#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "vxk/VXKSerializable.h"
#include "vxk/VXKValue.h"

namespace vxk {

class VXKArray;
class VXKAggregateStatus;
class VXKRequest;

// The SDK's key-value container. It owns its entries; a getter hands out the stored object itself.
// Getters give an entry only when it is of the asked kind (a subtype included) and never convert.
class VXKDictionary : public VXKSerializable {
public:
    VXKStatus setValue(const std::string& key, const std::optional<std::string>& value);
    [[nodiscard]] std::optional<std::string> getValue(const std::string& key) const;
    VXKStatus setValueFromInt(const std::string& key, std::int32_t value);
    // Any whole number within the signed 32-bit range; 0 otherwise.
    [[nodiscard]] std::int32_t getValueAsInt(const std::string& key) const;
    VXKStatus setValueFromDictionary(const std::string& key, std::shared_ptr<VXKDictionary> value);
    [[nodiscard]] std::shared_ptr<VXKDictionary> getValueAsDictionary(const std::string& key) const;
    // A plain JSON list.
    VXKStatus setValueFromArray(const std::string& key, const platform::amf::Value& list);
    [[nodiscard]] std::optional<platform::amf::Value> getValueAsArray(const std::string& key) const;
    VXKStatus setValueFromVXKArray(const std::string& key, std::shared_ptr<VXKArray> value);
    [[nodiscard]] std::shared_ptr<VXKArray> getValueAsVXKArray(const std::string& key) const;
    VXKStatus setValueFromRequest(const std::string& key, std::shared_ptr<VXKRequest> value);
    [[nodiscard]] std::shared_ptr<VXKRequest> getValueAsRequest(const std::string& key) const;
    VXKStatus setValueAsVXKStatus(const std::string& key, const std::optional<VXKStatus>& value);
    [[nodiscard]] std::optional<VXKStatus> getValueAsVXKStatus(const std::string& key) const;
    VXKStatus setValueAsVXKAggregateStatus(const std::string& key, std::shared_ptr<VXKAggregateStatus> value);
    [[nodiscard]] std::shared_ptr<VXKAggregateStatus>
    getValueAsVXKAggregateStatus(const std::string& key) const;

    // SUCCESS, also for a missing key.
    VXKStatus remove(const std::string& key);
    // "string", "number", "boolean", "object", or "undefined" when there is no entry.
    [[nodiscard]] std::string getValueType(const std::string& key) const;
    // The entry count of the map itself: counting stores would count replacements twice.
    [[nodiscard]] std::int32_t size() const { return static_cast<std::int32_t>(entries_.size()); }
    [[nodiscard]] bool isEmpty() const { return entries_.empty(); }
    [[nodiscard]] bool has(const std::string& key) const { return entries_.count(key) != 0; }
    // The raw entry, for the readers of records built on the dictionary.
    [[nodiscard]] const VXKValue* entry(const std::string& key) const;
    void store(const std::string& key, VXKValue value) { entries_[key] = std::move(value); }
    [[nodiscard]] const std::map<std::string, VXKValue>& entries() const { return entries_; }

    [[nodiscard]] std::string toString(int level = 1) const;

    [[nodiscard]] std::string getJSONObjectType() const override { return "VXKDictionary"; }
    [[nodiscard]] platform::amf::Value toJSONImpl() const override;
    VXKStatus fromJSONImpl(platform::amf::Value& object) override;

private:
    std::map<std::string, VXKValue> entries_;
};

} // namespace vxk
