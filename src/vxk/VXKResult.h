/*
 * Declares a result as three parts: a network mask, a shared aggregate status and a shared
 * dictionary of payloads. Networks are passed as optionals, so the value of
 * getAssociatedSocialNetwork can be handed straight to the other methods, which check for an empty
 * one. The JSON overrides are called by the base class, which handles the type tag around them.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vxk/VXKAggregateStatus.h"
#include "vxk/VXKArray.h"
#include "vxk/VXKDictionary.h"
#include "vxk/VXKSerializable.h"
#include "vxk/VXKSocialNetwork.h"

namespace vxk {

// A forward declaration is enough here because requests appear only through shared_ptr.
class VXKRequest;

// The data of one SDK completion: the networks concerned, their statuses and a payload per
// network, keyed by the network's native name.
class VXKResult : public VXKSerializable {
public:
    // The writer and the reader both use these keys, so changing one makes JSON written earlier
    // unreadable for that part.
    static constexpr const char* JSON_SNMASK_KEY = "snMask";
    static constexpr const char* JSON_STATUS_KEY = "status";
    static constexpr const char* JSON_DICTIONARY = "dictionary";

    void setAssociatedSocialNetwork(const std::optional<VXKSocialNetwork>& network);
    [[nodiscard]] const std::optional<VXKSocialNetwork>& getAssociatedSocialNetwork() const { return mask_; }
    VXKStatus setStatusForNetwork(const std::optional<VXKSocialNetwork>& network,
                                  const std::optional<VXKStatus>& status);
    [[nodiscard]] VXKStatus getStatusForNetwork(const std::optional<VXKSocialNetwork>& network) const;
    // Gives direct write access to the statuses, without the argument checks of
    // setStatusForNetwork.
    [[nodiscard]] VXKAggregateStatus& resultStatus() { return *status_; }
    [[nodiscard]] const VXKAggregateStatus& resultStatus() const { return *status_; }
    // Shares ownership, so the statuses can outlive this result.
    [[nodiscard]] std::shared_ptr<VXKAggregateStatus> resultStatusPtr() const { return status_; }
    // Do not keep this reference across a fromJSON call, which may swap in another dictionary
    // object and release this one.
    [[nodiscard]] const VXKDictionary& dictionary() const { return *dictionary_; }

    VXKStatus setDictionaryForNetwork(const std::optional<VXKSocialNetwork>& network,
                                      std::shared_ptr<VXKDictionary> value);
    [[nodiscard]] std::shared_ptr<VXKDictionary>
    getDictionaryForNetwork(const std::optional<VXKSocialNetwork>& network) const;
    VXKStatus setArrayForNetwork(const std::optional<VXKSocialNetwork>& network,
                                 const std::optional<platform::amf::Value>& list);
    [[nodiscard]] std::optional<platform::amf::Value>
    getArrayForNetwork(const std::optional<VXKSocialNetwork>& network) const;
    VXKStatus setVXKArrayForNetwork(const std::optional<VXKSocialNetwork>& network,
                                    std::shared_ptr<VXKArray> value);
    [[nodiscard]] std::shared_ptr<VXKArray>
    getVXKArrayForNetwork(const std::optional<VXKSocialNetwork>& network) const;
    VXKStatus setRequestForNetwork(const std::optional<VXKSocialNetwork>& network,
                                   std::shared_ptr<VXKRequest> value);
    [[nodiscard]] std::shared_ptr<VXKRequest>
    getRequestForNetwork(const std::optional<VXKSocialNetwork>& network) const;

    [[nodiscard]] std::string toString() const;

    [[nodiscard]] std::string getJSONObjectType() const override { return "VXKResult"; }
    // Requires the mask to be set.
    [[nodiscard]] platform::amf::Value toJSONImpl() const override;
    VXKStatus fromJSONImpl(platform::amf::Value& object) override;

private:
    // Empty differs from a mask of 0: toJSONImpl throws for the first and writes the second.
    std::optional<VXKSocialNetwork> mask_;
    // Created with the object so that the accessors can dereference it at once. Copying a result
    // copies the pointers, so both copies share statuses and payloads.
    std::shared_ptr<VXKAggregateStatus> status_ = std::make_shared<VXKAggregateStatus>();
    std::shared_ptr<VXKDictionary> dictionary_ = std::make_shared<VXKDictionary>();
};

} // namespace vxk
