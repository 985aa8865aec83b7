#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/storage/FileError.h"
#include "platform/storage/FileFaults.h"
#include "platform/storage/FileWriteStream.h"

namespace platform {

// The folders the application may use.
enum class FileRoot {
    Application, // the packaged files, named by "app:/" paths; read-only by convention
    Storage,     // the application-storage folder ("app-storage:/"): settings stores and the like
    Documents,   // the user's documents folder
    Cache,       // the per-user cache folder: the asset disk cache, the database folder "db/"
};

// One entry of a folder listing.
struct FileInfo {
    std::filesystem::path path;
    bool isDirectory = false;
    std::uint64_t size = 0; // 0 for folders
};

// The file layer: the application's root folders, confinement of paths built from outside text,
// synchronous queries and folder work, and asynchronous writes, moves and deletes.
//
// Roots are set by the desktop runtime (from --app-dir and --storage-dir); by default the
// application folder is the executable's folder and the others follow the XDG base directories
// ($XDG_DATA_HOME/vess, $XDG_CACHE_HOME/vess, $XDG_DOCUMENTS_DIR or ~/Documents).
//
// Asynchronous work runs on one worker thread, in the order it was started; its completions are
// delivered on the main thread by a main-loop poller, which is registered only while work is
// outstanding. Queries and folder creation are synchronous: they are quick metadata calls, and
// the callers rely on their answer at once.
class FileStore : public platform::Singleton<FileStore, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    // Receives null on success, else the error.
    using Completion = std::function<void(const FileError* error)>;

    ~FileStore();
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    // --- roots
    void setRoot(FileRoot root, std::filesystem::path folder);
    [[nodiscard]] const std::filesystem::path& root(FileRoot root) const;

    // --- confinement
    // The path of `relative` under `base`, or none when the text could leave it: empty text, an
    // absolute path, a ".." segment, a backslash or NUL, or a symbolic link on the way that points
    // outside `base` (or nowhere). "." and empty segments are dropped.
    [[nodiscard]] static std::optional<std::filesystem::path> confine(const std::filesystem::path& base,
                                                                      std::string_view relative);
    [[nodiscard]] std::optional<std::filesystem::path> resolve(FileRoot root,
                                                               std::string_view relative) const {
        return confine(this->root(root), relative);
    }
    // "app:/x" and "app-storage:/x" as paths under their roots (confined); anything else is taken
    // as a native path. Throws FileError (Refused) for a URL that escapes its root.
    [[nodiscard]] std::filesystem::path nativePath(std::string_view pathOrUrl) const;

    // --- whole-file reads (synchronous: for small files such as the packaged configuration)
    // Throws FileError: NotFound for a missing file, IO otherwise.
    [[nodiscard]] std::vector<std::uint8_t> readBytes(std::string_view pathOrUrl) const;
    // The file's bytes as UTF-8 text, a leading byte-order mark dropped.
    [[nodiscard]] std::string readText(std::string_view pathOrUrl) const;

    // --- synchronous queries and folder work (errors give false / none, never throw)
    [[nodiscard]] bool exists(const std::filesystem::path& path) const;
    [[nodiscard]] bool isDirectory(const std::filesystem::path& path) const;
    // Size of a regular file; none when there is no file.
    [[nodiscard]] std::optional<std::uint64_t> size(const std::filesystem::path& path) const;
    // Creates the folder and missing parents; true when the folder exists afterwards.
    bool createDirectories(const std::filesystem::path& folder);
    // Deletes a file, or a folder with everything in it (links are removed, never followed).
    // True when nothing is left at the path.
    bool removeRecursive(const std::filesystem::path& path);
    // The entries of a folder sorted by name; with `recursive`, each folder is followed by its
    // contents (depth first). Empty when the folder cannot be read.
    [[nodiscard]] std::vector<FileInfo> list(const std::filesystem::path& folder,
                                             bool recursive = false) const;

    // --- temporary files
    // A new empty file of a unique name in the cache root's temporary folder (same file system as
    // the cache, so moving it into place is a rename). Throws FileError when it cannot be made.
    [[nodiscard]] std::filesystem::path createTempFile();
    // Removes the temporary files an earlier run left (it ended or was killed before its saves
    // moved them into place); returns how many went. For a process's start, before any save.
    std::size_t removeStaleTemporaries();

    // --- asynchronous work
    // Opens (creating or truncating) the file for writing. The open happens on the worker; an
    // open failure is the stream's first error report.
    [[nodiscard]] std::shared_ptr<FileWriteStream> openWriteStream(const std::filesystem::path& file);
    // Moves a file or folder. With `overwrite`, whatever stands at `to` is replaced (a folder with
    // all its contents); without it, an existing `to` is an error. The parent of `to` must exist.
    void moveAsync(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite,
                   Completion done);
    void removeRecursiveAsync(const std::filesystem::path& path, Completion done);

    // Writes the file so that at every moment it holds either its old or its new content: the
    // bytes go to a temporary file beside it, which is synced and renamed over it, and the folder
    // is synced. Synchronous (for small files). Returns the error, or none.
    std::optional<FileError> writeFileAtomic(const std::filesystem::path& file,
                                             std::span<const std::uint8_t> bytes);

    // --- test seam
    void setFaults(FileFaults faults) { faults_ = std::move(faults); }
    [[nodiscard]] const FileFaults& faults() const noexcept { return faults_; }
    // True while started work has not been delivered yet.
    [[nodiscard]] bool hasPendingWork() const noexcept { return pending_ > 0; }
    // Blocks until the worker has finished what was started (tests and shutdown); the completions
    // are then delivered by the next main-loop pass.
    void waitForWorker();
    // Back to the just-created state: waits for the worker, drops undelivered completions, clears
    // the faults and restores the default roots.
    void reset();

    // Internal: runs `work` on the worker; the function it returns runs on the main thread.
    void submit(std::function<std::function<void()>()> work);

private:
    FileStore();
    void setDefaultRoots();
    void ensurePoller();
    void deliver();
    void workerLoop();

    struct PollerSlot;

    std::filesystem::path roots_[4];
    FileFaults faults_;
    int pending_ = 0;
    std::shared_ptr<PollerSlot> poller_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<std::function<void()>()>> jobs_;
    std::vector<std::function<void()>> done_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace platform
