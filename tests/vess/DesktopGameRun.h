#pragma once

// The game on the desktop runtime (headless) against the local game server: the world it reads
// and the runtime it runs on.
#include <filesystem>
#include <memory>

#include "AssetFiles.h"
#include "ContentGenerator.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/DesktopRuntime.h"
#include "support/TempDir.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace desktopgametest {

// The world as the run script publishes it (seed 7), with the files of the game's asset table, and
// the application folder copied out of it.
inline void writeWorld(const testsupport::TempDir& content, const testsupport::TempDir& app) {
    contentgen::ContentGenerator generator(7);
    generator.setAssetFiles(
        contentgen::assetFilesOf(vess::datatypes::VessAssetDescriptorEnum::contentManifest()));
    generator.write(content.path());
    std::filesystem::copy(content.path() / "app", app.path(), std::filesystem::copy_options::recursive);
}

// A headless 320x200 runtime on the application folder and the storage folder.
inline std::unique_ptr<platform::desktop::DesktopRuntime>
headlessRuntime(const testsupport::TempDir& app, const testsupport::TempDir& storage) {
    platform::desktop::DesktopOptions o;
    o.headless = true;
    o.width = 320;
    o.height = 200;
    o.appDir = app.str();
    o.storageDir = storage.str();
    return std::make_unique<platform::desktop::DesktopRuntime>(o);
}

} // namespace desktopgametest
