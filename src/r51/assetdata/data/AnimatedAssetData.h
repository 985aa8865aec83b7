#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/Value.h"
#include "r51/assetdata/data/AssetData.h"
#include "r51/assetdata/data/FrameModification.h"

namespace r51::assetdata::data {

// An animated clip: its display content comes from its frames alone.
class AnimatedAssetData : public platform::amf::AmfRecordBase<AnimatedAssetData, AssetData> {
public:
    static constexpr std::string_view ALIAS = "com.tovrin.assets.data.AnimatedAssetData";

    // "None" until the file gives one.
    double _fps = std::nan("");
    std::vector<std::string> _removedChildrenNamesForLoop;
    FrameChangeList _frameChildrenChanges;
    FrameChangeList _frameSelfChanges;
    platform::amf::Value _frameLabels;
    // Label to its first frame, counted from 0.
    std::map<std::string, std::int32_t> _frameIndexes;

    [[nodiscard]] std::size_t numFrames() const { return _frameChildrenChanges.size(); }
    // A missing, zero, negative or non-finite rate holds the clip on its frame.
    [[nodiscard]] bool holdsOnFrame() const { return !(std::isfinite(_fps) && _fps > 0); }

    void scaleTree(double scaleX, double scaleY, bool scaleChildren, Visited& visited) override;
    void collectImageKeys(std::vector<std::string>& list, Visited& visited) const override;
    [[nodiscard]] bool defaultScaleChildren() const override { return false; }

    [[nodiscard]] static const platform::amf::RecordFields<AnimatedAssetData>& fields();
};

} // namespace r51::assetdata::data
