#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vxk {

// The base of the SDK's enumerations and bit masks. Each type keeps one registry of (value, native
// name) pairs, filled once when the type is first used; the native names are what the SDK speaks.
// Values are compared by `value`, never by identity, and are not range-checked.
class VXKEnum {
public:
    virtual ~VXKEnum() = default;

    [[nodiscard]] std::int32_t value() const { return value_; }
    [[nodiscard]] bool isMask() const { return mask_; }
    [[nodiscard]] const std::string& typeName() const { return type_; }
    [[nodiscard]] std::vector<std::int32_t> values() const;

    // A plain enumeration gives the name at position `value` (none when there is none); a mask the
    // names of every registered value sharing a bit with it, in registration order, joined by " | ".
    [[nodiscard]] virtual std::optional<std::string> toNativeString() const;
    [[nodiscard]] std::optional<std::string> toString() const { return toNativeString(); }
    // The text form as a log line shows it: "null" where there is no name.
    [[nodiscard]] std::string text() const { return toNativeString().value_or("null"); }
    // Masks: the values share a bit. Plain enumerations: no registered value exceeds other's value.
    [[nodiscard]] bool contains(const VXKEnum& other) const;

    [[nodiscard]] static std::optional<std::vector<std::int32_t>> getValues(const std::string& type);
    [[nodiscard]] static std::optional<std::vector<std::string>> getNativeStrings(const std::string& type);
    static void addEnumValue(const std::string& type, std::int32_t value, std::string name);

    friend bool operator==(const VXKEnum& a, const VXKEnum& b) { return a.value_ == b.value_; }

protected:
    using Table = std::vector<std::pair<std::int32_t, const char*>>;
    // Registers `table` for `type` the first time any instance of it is made.
    VXKEnum(const char* type, bool mask, std::int32_t value, const Table& table);

private:
    std::string type_;
    bool mask_;
    std::int32_t value_;
};

} // namespace vxk
