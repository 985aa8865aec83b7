#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/BitmapData.h"
#include "vxk/VXKSerializable.h"
#include "vxk/VXKSocialNetwork.h"
#include "vxk/VXKUserField.h"
#include "vxk/VXKUserPhotoThumbnailSize.h"

namespace vxk {

// One person at the SDK, with a set of fields on each network (keyed by the network's native
// name) and the photo thumbnails fetched for them. Field values are kept as the JSON gave them; a
// field reads as text only when it is non-empty text.
class VXKUser : public VXKSerializable {
public:
    [[nodiscard]] std::optional<std::string> getID(const VXKSocialNetwork& network) const;
    void setID(const VXKSocialNetwork& network, const std::optional<std::string>& id);
    [[nodiscard]] std::optional<std::string> getFirstName(const VXKSocialNetwork& network) const;
    void setFirstName(const VXKSocialNetwork& network, const std::optional<std::string>& value);
    [[nodiscard]] std::optional<std::string> getLastName(const VXKSocialNetwork& network) const;
    void setLastName(const VXKSocialNetwork& network, const std::optional<std::string>& value);
    [[nodiscard]] std::optional<std::string> getUserName(const VXKSocialNetwork& network) const;
    void setUserName(const VXKSocialNetwork& network, const std::optional<std::string>& value);
    [[nodiscard]] std::optional<std::string> getUserField(const VXKSocialNetwork& network,
                                                          const VXKUserField& field) const;
    void setUserField(const VXKSocialNetwork& network, const VXKUserField& field,
                      const std::optional<std::string>& value);

    [[nodiscard]] const std::string& vxkID() const { return vxkID_; }
    [[nodiscard]] const std::string& gameAccountID() const { return gameAccountID_; }
    // None leaves the id as it was.
    void setGameAccountID(const std::optional<std::string>& id);

    void setPhotoThumbnailBitmapData(const VXKSocialNetwork& network,
                                     std::shared_ptr<platform::BitmapData> bitmap);
    [[nodiscard]] std::shared_ptr<platform::BitmapData>
    getPhotoThumbnailBitmapData(const VXKSocialNetwork& network) const;
    // Photos come only through the SDK's photo request.
    VXKStatus getPhotoThumbnail(const VXKSocialNetwork& network, const VXKUserPhotoThumbnailSize& size);

    [[nodiscard]] std::string toString() const;

    [[nodiscard]] std::string getJSONObjectType() const override { return "VXKUser"; }
    [[nodiscard]] platform::amf::Value toJSONImpl() const override;
    VXKStatus fromJSONImpl(platform::amf::Value& object) override;

private:
    std::string vxkID_;
    std::string gameAccountID_;
    // Network name -> that network's field object, as read or written (null values included).
    std::map<std::string, platform::amf::Value> fields_;
    std::map<std::string, std::shared_ptr<platform::BitmapData>> photos_;
};

} // namespace vxk
