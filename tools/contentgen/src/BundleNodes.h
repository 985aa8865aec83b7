#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Amf3Writer.h"
#include "PngWriter.h"

// The building blocks of the asset bundles the generator writes: the record classes the client's
// bundle reader knows, the geometry records, the display-tree node and the texture container.
namespace contentgen::bundle {

inline const std::string NODE = "com.tovrin.assets.data.AssetData";
inline const std::string CLIP = "com.tovrin.assets.data.AnimatedAssetData";
inline const std::string TEXT = "com.tovrin.assets.data.TextFieldAssetData";
inline const std::string IMAGE = "com.tovrin.assets.data.ImageData";
inline const std::string GRID = "com.tovrin.assets.data.ImageContourData";
inline const std::string SHAPE = "com.tovrin.assets.data.CollisonObjectContourData";
inline const std::string MOD = "com.tovrin.assets.data.FrameModification";
inline const std::string ADD = "com.tovrin.assets.data.AddChildFrameModification";
inline const std::string ALPHA = "com.tovrin.assets.data.NewAlphaFrameModification";
inline const std::string REMOVE = "com.tovrin.assets.data.RemoveChildFrameModification";
inline const std::string META = "com.orvane.r51.assetdata.data.AssetMetaData";

// Writes `bytes` to `p`, making its folders; throws when the file cannot be written.
void save(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> zlib(const std::vector<std::uint8_t>& in);
// Our compressed-texture container (see the client's GPU layer README) of a picture: premultiplied,
// with a zlib payload.
std::vector<std::uint8_t> container(const Image& img);

amf3::NodePtr point(double x, double y);
amf3::NodePtr matrix(double tx, double ty, double a = 1, double d = 1);
amf3::NodePtr rect(double x, double y, double w, double h);
// A display-tree node of class `alias` with no children yet.
amf3::NodePtr node(const std::string& alias, const std::string& name, int index = 0);
// A contour grid of `rows` × `columns` cells of `size` pixels, solid inside an ellipse.
amf3::NodePtr ellipseGrid(int rows, int columns, int size);
// The children of a node made by `node`.
std::vector<amf3::NodePtr>& children(const amf3::NodePtr& n);

} // namespace contentgen::bundle
