#pragma once

#include <memory>
#include <string>

namespace platform {
class MovieClip;
}

namespace vess::ui {

// Clips compiled into the application package ("app:/" clip libraries), made at once: what must
// show before anything is downloaded (the splash's bar, the small spinners). Each library is read
// once per process.
class PackagedClips {
public:
    // A new instance of the exported symbol; null, with the reason in `why`, when the file is
    // missing, does not read, or lacks the symbol.
    [[nodiscard]] static std::shared_ptr<platform::MovieClip>
    make(const std::string& file, const std::string& symbol, std::string& why);
};

} // namespace vess::ui
