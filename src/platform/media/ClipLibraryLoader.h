#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/ClipLibraryError.h"

namespace platform::media {

class ClassDomain;
class ClipLibraryRoot;

// The runtime's display-content loader for clip libraries: reads the bytes of a library file,
// decodes its pictures through PictureLoader, defines its exported symbols in a class domain and
// makes its root clip. Nothing is reported inside load(): the file is read on a later main-loop
// pass and each picture decodes on a pass of its own. When everything is in, `onInit` (the classes
// are defined and the root exists) runs before `onComplete`; a file that cannot be used reports
// `onError` once and nothing else.
class ClipLibraryLoader {
public:
    struct Callbacks {
        std::function<void(const std::shared_ptr<ClipLibraryRoot>&)> onInit;
        std::function<void(const std::shared_ptr<ClipLibraryRoot>&)> onComplete;
        std::function<void(const ClipLibraryError&)> onError;
    };

    ClipLibraryLoader() = default;
    ~ClipLibraryLoader();
    ClipLibraryLoader(const ClipLibraryLoader&) = delete;
    ClipLibraryLoader& operator=(const ClipLibraryLoader&) = delete;

    // Starts a load; one under way is closed first and reports nothing more. `domain` receives the
    // library's classes; null gives a new child domain of the application's domain.
    void load(std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::string url, Callbacks callbacks,
              std::shared_ptr<ClassDomain> domain = nullptr);
    // Drops a load under way; it reports nothing more.
    void close();
    [[nodiscard]] bool loading() const { return static_cast<bool>(run_); }
    // The root of the last completed load, or null.
    [[nodiscard]] const std::shared_ptr<ClipLibraryRoot>& content() const { return content_; }

private:
    struct Run;
    std::shared_ptr<Run> run_;
    std::shared_ptr<ClipLibraryRoot> content_;
};

} // namespace platform::media
