#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vxk/VXKSerializable.h"
#include "vxk/VXKValue.h"

namespace vxk {

class VXKRequest;
class VXKUser;

// The SDK's homogeneous list. Its kind ("String", "int", "VXKUser", or any tag that the JSON reader
// took from the first element) is never written: it comes from the pushes or from each read, and
// the typed views go by the kind alone.
class VXKArray : public VXKSerializable {
public:
    static constexpr const char* JSON_ARRAY_DATA_KEY = "data";

    VXKStatus pushValue(const std::optional<std::string>& value);
    // 0 is refused: the SDK's ids are never 0.
    VXKStatus pushInt(std::uint32_t value);
    VXKStatus pushUserValue(std::shared_ptr<VXKUser> user);
    // Requests go in as requests, under the kind "VXKRequest" that the reader gives request lists.
    VXKStatus pushRequestValue(std::shared_ptr<VXKRequest> request);

    [[nodiscard]] std::optional<std::string> getValueAt(std::size_t index) const;
    [[nodiscard]] std::int32_t getIntAt(std::size_t index) const;
    [[nodiscard]] std::shared_ptr<VXKUser> getUserValueAt(std::size_t index) const;
    [[nodiscard]] std::shared_ptr<VXKRequest> getRequestValueAt(std::size_t index) const;

    // The array's own elements when the kind says so, else none.
    [[nodiscard]] const std::vector<VXKValue>* toStringArray() const { return viewOf("String"); }
    [[nodiscard]] const std::vector<VXKValue>* toIntArray() const { return viewOf("int"); }
    [[nodiscard]] const std::vector<VXKValue>* toUserArray() const { return viewOf("VXKUser"); }
    [[nodiscard]] const std::vector<VXKValue>* toRequestArray() const { return viewOf("VXKRequest"); }

    [[nodiscard]] const std::optional<std::string>& getValueType() const { return kind_; }
    [[nodiscard]] std::size_t size() const { return elements_.size(); }
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] const std::vector<VXKValue>& elements() const { return elements_; }
    [[nodiscard]] std::string toString(int level = 1) const;

    [[nodiscard]] std::string getJSONObjectType() const override { return "VXKArray"; }
    [[nodiscard]] platform::amf::Value toJSONImpl() const override;
    // A factory error for an element is not caught here: the reader that asked for the array does.
    VXKStatus fromJSONImpl(platform::amf::Value& object) override;

private:
    [[nodiscard]] const std::vector<VXKValue>* viewOf(const char* kind) const {
        return kind_ && *kind_ == kind ? &elements_ : nullptr;
    }
    VXKStatus push(const char* kind, VXKValue value);

    std::vector<VXKValue> elements_;
    std::optional<std::string> kind_;
};

} // namespace vxk
