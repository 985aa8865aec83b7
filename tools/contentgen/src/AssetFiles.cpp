#include "AssetFiles.h"

#include <utility>

#include "PageArt.h"
#include "PopupArt.h"

namespace contentgen {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (auto at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

} // namespace

std::string contentPath(const std::string& assetID) {
    static const std::pair<const char*, const char*> MACROS[] = {
        {"$FLASH$", "flash"},         {"$CATALOG$", "catalog"}, {"$LANG$", "en_us"}, {"$SCALE$", "1x"},
        {"$UISCALE$", "1x"},          {"$OS$", "web"},          {"$DEVICE$", "web"}, {"$EMBED$", "assets"},
        {"$BUNDLED$", "flash/embed"}, {"$PLATFORM$", "desktop"}};
    std::string path = assetID.rfind("app:/", 0) == 0 ? assetID.substr(5) : assetID;
    for (const auto& [macro, value] : MACROS) {
        replaceAll(path, macro, value);
    }
    return path;
}

AssetFiles assetFilesOf(const vess::datatypes::VessAssetManifest& manifest) {
    AssetFiles files;
    for (const auto& lib : manifest.clipLibraries) {
        AssetFiles::Library out;
        out.spec.file = contentPath(lib.assetID);
        if (!endsWith(out.spec.file, ".clip")) {
            out.spec.file += ".clip";
        }
        for (const auto& label : lib.labels) {
            auto designed = pageArtSymbol(label);
            if (!designed) {
                designed = popupArtSymbol(label);
            }
            out.spec.symbols.push_back(designed ? *designed : ClipSymbolSpec{label, {}, false});
        }
        addPopupArtHelpers(out.spec);
        out.packaged = lib.packaged;
        // The tooltip file carries the art its widget stretches and turns, at both UI scales.
        if (out.spec.file == tooltipLibrary("1x").file) {
            out.spec = tooltipLibrary("1x");
            files.libraries.push_back({tooltipLibrary("2x"), lib.packaged});
        }
        files.libraries.push_back(std::move(out));
    }
    for (const auto& sound : manifest.sounds) {
        files.sounds.push_back(contentPath(sound));
    }
    for (const auto& particle : manifest.preloaderParticles) {
        files.particles.push_back({contentPath(particle.pex), contentPath(particle.texture)});
    }
    for (const auto& file : manifest.packagedFiles) {
        files.packagedFiles.push_back(contentPath(file));
    }
    return files;
}

std::vector<std::uint8_t> silentMp3(int frames) {
    // MPEG-1, Layer III, no CRC; 32 kbit/s, 44.1 kHz, no padding; mono, original.
    const std::uint8_t header[] = {0xFF, 0xFB, 0x10, 0xC4};
    constexpr std::size_t FRAME_BYTES = 144 * 32000 / 44100; // 104
    std::vector<std::uint8_t> bytes;
    bytes.reserve(FRAME_BYTES * static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        bytes.insert(bytes.end(), std::begin(header), std::end(header));
        // Side information (17 bytes for mono) and main data all zero: no bits, silence.
        bytes.resize(bytes.size() + FRAME_BYTES - sizeof header, 0);
    }
    return bytes;
}

std::string particleDescription(const std::string& textureFile) {
    return "<?xml version=\"1.0\"?>\n"
           "<particleEmitterConfig>\n"
           "  <texture name=\"" +
           textureFile +
           "\"/>\n"
           "  <sourcePosition x=\"0\" y=\"0\"/>\n"
           "  <sourcePositionVariance x=\"8\" y=\"8\"/>\n"
           "  <speed value=\"60\"/>\n"
           "  <speedVariance value=\"20\"/>\n"
           "  <particleLifeSpan value=\"1.2\"/>\n"
           "  <particleLifespanVariance value=\"0.4\"/>\n"
           "  <angle value=\"270\"/>\n"
           "  <angleVariance value=\"180\"/>\n"
           "  <gravity x=\"0\" y=\"0\"/>\n"
           "  <radialAcceleration value=\"0\"/>\n"
           "  <tangentialAcceleration value=\"0\"/>\n"
           "  <radialAccelVariance value=\"0\"/>\n"
           "  <tangentialAccelVariance value=\"0\"/>\n"
           "  <startColor red=\"1\" green=\"0.9\" blue=\"0.5\" alpha=\"1\"/>\n"
           "  <startColorVariance red=\"0\" green=\"0\" blue=\"0\" alpha=\"0\"/>\n"
           "  <finishColor red=\"1\" green=\"1\" blue=\"1\" alpha=\"0\"/>\n"
           "  <finishColorVariance red=\"0\" green=\"0\" blue=\"0\" alpha=\"0\"/>\n"
           "  <maxParticles value=\"64\"/>\n"
           "  <startParticleSize value=\"16\"/>\n"
           "  <startParticleSizeVariance value=\"4\"/>\n"
           "  <finishParticleSize value=\"4\"/>\n"
           "  <FinishParticleSizeVariance value=\"2\"/>\n"
           "  <duration value=\"-1\"/>\n"
           "  <emitterType value=\"0\"/>\n"
           "  <maxRadius value=\"40\"/>\n"
           "  <maxRadiusVariance value=\"0\"/>\n"
           "  <minRadius value=\"0\"/>\n"
           "  <rotatePerSecond value=\"0\"/>\n"
           "  <rotatePerSecondVariance value=\"0\"/>\n"
           "  <blendFuncSource value=\"770\"/>\n"
           "  <blendFuncDestination value=\"1\"/>\n"
           "  <rotationStart value=\"0\"/>\n"
           "  <rotationStartVariance value=\"0\"/>\n"
           "  <rotationEnd value=\"0\"/>\n"
           "  <rotationEndVariance value=\"0\"/>\n"
           "</particleEmitterConfig>\n";
}

} // namespace contentgen
