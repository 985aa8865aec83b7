#pragma once

#include "vess/ui/base/TileCreationData.h"
#include "vess/ui/tiles/UITile.h"

namespace vess::friendladder {

// The add-friend placeholder between the friends on the ladder's strip; a tap does nothing.
class FriendInviteTile : public ui::UITile {
public:
    explicit FriendInviteTile(ConstructionKey key);

    [[nodiscard]] static ui::TileCreationData creationData();
    void update() {}

protected:
    void addAssetsRequired() override;
    void createUI() override;
};

} // namespace vess::friendladder
