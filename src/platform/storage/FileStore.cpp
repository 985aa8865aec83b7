/*
 * Reads, writes, lists, moves and deletes files, and keeps scheme paths inside their root folders.
 * Slow moves and deletes go through submit() to one worker thread; each job returns a completion,
 * which deliver() later runs from a main loop poller. The mutex guards the job queue, the finished
 * list and the busy and stopping flags. The pending count and the poller slot are used outside it,
 * so submitting, delivering and resetting belong on the main thread. Atomic writes run directly on
 * the caller's thread.
 */
#include "platform/storage/FileStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/MainLoop.h"

namespace fs = std::filesystem;

namespace platform {

// The id of the poller while one is registered. The poller's callable holds a guard that clears
// the id when the main loop drops the poller (also by MainLoop::reset()), so a new one is
// registered when work starts again; the slot is shared so the guard never outlives it.
struct FileStore::PollerSlot {
    // Zero means that no poller is registered.
    MainLoop::TaskId id = 0;
};

namespace {

// The cache root's folder of temporary files, and the start of every name createTempFile gives.
constexpr const char* TEMP_FOLDER = ".tmp";
constexpr const char* TEMP_PREFIX = "vess-";

// The guard clears the slot only while it still holds the guard's own id. If a newer poller has
// registered before the old callable is destroyed, the newer id stays in place.
struct PollerGuard {
    std::shared_ptr<void> slotHolder;
    MainLoop::TaskId* slotId;
    MainLoop::TaskId id = 0;
    ~PollerGuard() {
        if (*slotId == id) {
            *slotId = 0;
        }
    }
};

// An unset variable and an empty one both give an empty path, so callers need a single test.
fs::path envPath(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? fs::path(v) : fs::path();
}

fs::path homeFolder() {
    fs::path home = envPath("HOME");
    // A relative HOME is ignored because the roots built on it would move with the current
    // directory.
    if (home.empty() || !home.is_absolute()) {
        std::error_code ec;
        home = fs::temp_directory_path(ec);
    }
    return home;
}

// Compares whole path components, not characters: /a/bc is not inside /a/b, though its text starts
// the same. The base counts as inside itself. Both paths must be canonical already, since ".." is
// compared like an ordinary name.
bool isInside(const fs::path& base, const fs::path& p) {
    auto b = base.begin();
    auto q = p.begin();
    for (; b != base.end(); ++b, ++q) {
        if (b->empty() && std::next(b) == base.end()) {
            break; // trailing separator of the base
        }
        if (q == p.end() || *b != *q) {
            return false;
        }
    }
    return true;
}

FileError errnoError(const std::string& what, const fs::path& p, int err) {
    // ENOTDIR counts as not found because a parent in the path is a plain file, so nothing can
    // exist below it.
    const auto kind = (err == ENOSPC || err == EDQUOT)    ? FileError::Kind::Disk
                      : (err == ENOENT || err == ENOTDIR) ? FileError::Kind::NotFound
                                                          : FileError::Kind::IO;
    return FileError(kind, what + " " + p.string() + ": " + std::strerror(err), err);
}

// Writes all bytes, retrying short writes of the system; false with errno set on failure.
bool writeAll(int fd, const std::uint8_t* data, std::size_t n) {
    while (n > 0) {
        // The system may take fewer bytes than offered. With 10 bytes and a first result of 4, the
        // next call starts at offset 4 with 6 left. EINTR means nothing was written, so the same
        // call is repeated.
        ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// Syncing a file does not make its directory entry durable, so a rename needs the folder synced
// too. This is best effort: a folder that cannot be opened or synced is not reported.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Runs on the worker thread, so it works from its arguments alone and touches no member of the
// store.
std::optional<FileError> moveNow(const fs::path& from, const fs::path& to, bool overwrite) {
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling link can be moved like a file.
    if (!fs::exists(fs::symlink_status(from, ec))) {
        return FileError(FileError::Kind::NotFound, "move: no file at " + from.string(), ENOENT);
    }
    auto target = fs::symlink_status(to, ec);
    if (fs::exists(target)) {
        if (!overwrite) {
            return FileError(FileError::Kind::IO, "move: " + to.string() + " exists", EEXIST);
        }
        // rename() replaces a file by a file atomically, but a folder only when empty and never
        // a file by a folder: those targets go first.
        if (fs::is_directory(target) || fs::is_directory(fs::symlink_status(from, ec))) {
            fs::remove_all(to, ec);
        }
        if (ec) {
            return errnoError("move: cannot replace", to, ec.value());
        }
    }
    if (::rename(from.c_str(), to.c_str()) == 0) {
        return std::nullopt;
    }
    int err = errno;
    // Only EXDEV, a rename across file systems, is worth a copy; other errors would not be cured
    // by one.
    if (err != EXDEV) {
        return errnoError("move to", to, err);
    }
    // Another file system: copy, then delete the source.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) {
        fs::remove_all(to, ec);
        return errnoError("move (copy) to", to, ec.value() != 0 ? ec.value() : EIO);
    }
    fs::remove_all(from, ec);
    return std::nullopt;
}

} // namespace

FileStore::FileStore() : poller_(std::make_shared<PollerSlot>()) {
    setDefaultRoots();
}

FileStore::~FileStore() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so the worker cannot miss it between testing its condition and going
        // to sleep. The worker leaves only once the queue is empty, so the join also waits for
        // jobs already queued.
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

// Each XDG variable counts only when it holds an absolute path. With HOME=/home/u and no XDG
// variables, storage is /home/u/.local/share/vess and the cache is /home/u/.cache/vess.
void FileStore::setDefaultRoots() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // The folder of the running executable, or the current folder when the link cannot be read.
    roots_[static_cast<int>(FileRoot::Application)] = ec ? fs::current_path(ec) : exe.parent_path();
    fs::path data = envPath("XDG_DATA_HOME");
    if (data.empty() || !data.is_absolute()) {
        data = homeFolder() / ".local" / "share";
    }
    roots_[static_cast<int>(FileRoot::Storage)] = data / "vess";
    fs::path cache = envPath("XDG_CACHE_HOME");
    if (cache.empty() || !cache.is_absolute()) {
        cache = homeFolder() / ".cache";
    }
    roots_[static_cast<int>(FileRoot::Cache)] = cache / "vess";
    fs::path docs = envPath("XDG_DOCUMENTS_DIR");
    if (docs.empty() || !docs.is_absolute()) {
        docs = homeFolder() / "Documents";
    }
    roots_[static_cast<int>(FileRoot::Documents)] = docs;
}

void FileStore::setRoot(FileRoot root, fs::path folder) {
    roots_[static_cast<int>(root)] = std::move(folder);
}

const fs::path& FileStore::root(FileRoot root) const {
    return roots_[static_cast<int>(root)];
}

// Works in two passes: the text is split and checked first, then the joined path is checked
// against the disk. The result is built on the base as given, so links in it are not resolved.
// Nothing is created, and the file need not exist.
std::optional<fs::path> FileStore::confine(const fs::path& base, std::string_view relative) {
    // A NUL would end the path early in system calls, which would then act on a different name
    // from the one checked.
    if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string_view::npos ||
        relative.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    // The comparison includes the end so that a last empty segment is still handled. "a//b/"
    // yields "a", "", "b" and "", of which "a" and "b" remain.
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) {
            end = relative.size();
        }
        std::string_view seg = relative.substr(start, end - start);
        start = end + 1;
        if (seg.empty() || seg == ".") {
            continue;
        }
        // Refused even where the result would stay inside, as in "a/../b".
        if (seg == "..") {
            return std::nullopt;
        }
        segments.push_back(seg);
    }
    // Input such as "." or "./" names the base itself, which is not accepted as a result.
    if (segments.empty()) {
        return std::nullopt;
    }
    // Links: every link on the way must lead to an existing place inside the base. A dangling
    // link is refused too, since creating the file would create it wherever the link points.
    std::error_code ec;
    // Resolves the part that exists and keeps the rest, so the base folder may still be missing. A
    // base reached through a link compares correctly because both sides are resolved.
    fs::path canonBase = fs::weakly_canonical(base, ec);
    if (ec) {
        return std::nullopt;
    }
    fs::path out = base;
    bool onDisk = true;
    for (std::string_view seg : segments) {
        out /= fs::path(std::string(seg));
        if (!onDisk) {
            continue;
        }
        auto st = fs::symlink_status(out, ec);
        if (ec || !fs::exists(st)) {
            onDisk = false; // nothing on disk below here: no more links to follow
            continue;
        }
        if (fs::is_symlink(st)) {
            fs::path target = fs::canonical(out, ec);
            if (ec || !isInside(canonBase, target)) {
                return std::nullopt;
            }
        }
    }
    // The segment loop looked at links one by one; this checks where the whole path ends up once
    // resolved.
    fs::path canon = fs::weakly_canonical(out, ec);
    if (ec || !isInside(canonBase, canon)) {
        return std::nullopt;
    }
    return out;
}

fs::path FileStore::nativePath(std::string_view pathOrUrl) const {
    struct Scheme {
        std::string_view prefix;
        FileRoot root;
    };
    static constexpr Scheme kSchemes[] = {{"app:/", FileRoot::Application},
                                          {"app-storage:/", FileRoot::Storage}};
    // Neither prefix begins the other, so their order does not matter. The slash belongs to the
    // prefix: "app:/img/a.png" leaves the relative path "img/a.png".
    for (const auto& s : kSchemes) {
        if (pathOrUrl.substr(0, s.prefix.size()) == s.prefix) {
            std::string_view rest = pathOrUrl.substr(s.prefix.size());
            auto p = resolve(s.root, rest);
            if (!p) {
                throw FileError(FileError::Kind::Refused,
                                "path leaves its folder: " + std::string(pathOrUrl));
            }
            return *p;
        }
    }
    return fs::path(std::string(pathOrUrl));
}

std::vector<std::uint8_t> FileStore::readBytes(std::string_view pathOrUrl) const {
    const fs::path p = nativePath(pathOrUrl);
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw errnoError("cannot open", p, errno);
    }
    std::vector<std::uint8_t> out;
    std::uint8_t buf[65536];
    // Reads until the system reports the end instead of asking for the size first, so a file that
    // grows meanwhile is still read to its end.
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Saved before the close, which may overwrite errno.
            int err = errno;
            ::close(fd);
            throw errnoError("cannot read", p, err);
        }
        if (n == 0) {
            break;
        }
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return out;
}

std::string FileStore::readText(std::string_view pathOrUrl) const {
    auto bytes = readBytes(pathOrUrl);
    std::size_t skip = 0;
    // Drops a UTF-8 byte order mark, which would otherwise become the first character. A file of
    // just these three bytes gives an empty string.
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        skip = 3;
    }
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
}

bool FileStore::exists(const fs::path& path) const {
    std::error_code ec;
    // Does not follow links, so a dangling link exists here, while isDirectory() follows a link to
    // its target.
    return fs::exists(fs::symlink_status(path, ec));
}

bool FileStore::isDirectory(const fs::path& path) const {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<std::uint64_t> FileStore::size(const fs::path& path) const {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    auto n = fs::file_size(path, ec);
    if (ec) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(n);
}

bool FileStore::createDirectories(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Asks for the final state because create_directories() returns false when the folder was
    // already there.
    return fs::is_directory(folder, ec);
}

bool FileStore::removeRecursive(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec); // removes links themselves, never what they point to
    // Success means that nothing is left at the path, so a path that never existed also returns
    // true.
    return !fs::exists(fs::symlink_status(path, ec));
}

std::vector<FileInfo> FileStore::list(const fs::path& folder, bool recursive) const {
    std::vector<FileInfo> out;
    std::error_code ec;
    std::vector<FileInfo> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        FileInfo info;
        info.path = it->path();
        // A link to a folder is listed as a non-folder, so recursion cannot leave the tree or run
        // in circles through links.
        info.isDirectory = it->is_directory(ec) && !it->is_symlink(ec);
        if (!info.isDirectory) {
            auto n = it->file_size(ec);
            info.size = ec ? 0 : static_cast<std::uint64_t>(n);
            // The loop condition tests the same error code, so an entry of unknown size would
            // otherwise end the listing.
            ec.clear();
        }
        entries.push_back(std::move(info));
    }
    // The system gives entries in no fixed order. Sorting each level makes the result repeatable,
    // with a folder directly before its contents.
    std::sort(entries.begin(), entries.end(),
              [](const FileInfo& a, const FileInfo& b) { return a.path < b.path; });
    for (auto& e : entries) {
        // Both values are taken before the entry is moved into the result, which leaves its path
        // unspecified.
        const bool descend = recursive && e.isDirectory;
        fs::path p = e.path;
        out.push_back(std::move(e));
        if (descend) {
            auto sub = list(p, true);
            out.insert(out.end(), std::make_move_iterator(sub.begin()), std::make_move_iterator(sub.end()));
        }
    }
    return out;
}

// Does not look at the age of a file, so it must run before there are temporary files that are
// still needed. A missing folder gives 0.
std::size_t FileStore::removeStaleTemporaries() {
    const fs::path folder = root(FileRoot::Cache) / TEMP_FOLDER;
    std::error_code ec;
    std::size_t removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Only what createTempFile makes: anything else in there is not ours to delete.
        if (it->path().filename().string().rfind(TEMP_PREFIX, 0) != 0) {
            continue;
        }
        // A separate error code keeps one entry that cannot be deleted from ending the loop.
        std::error_code gone;
        if (fs::remove_all(it->path(), gone) > 0 && !gone) {
            ++removed;
        }
    }
    return removed;
}

fs::path FileStore::createTempFile() {
    const fs::path folder = root(FileRoot::Cache) / TEMP_FOLDER;
    if (!createDirectories(folder)) {
        throw FileError(FileError::Kind::IO, "cannot create the temporary folder " + folder.string());
    }
    std::string templ = (folder / (std::string(TEMP_PREFIX) + "XXXXXX")).string();
    // mkstemp() replaces the X characters in the string and creates the file, which reserves the
    // name. The caller receives an empty, closed file and has to move or delete it.
    int fd = ::mkstemp(templ.data());
    if (fd < 0) {
        throw errnoError("cannot create a temporary file in", folder, errno);
    }
    ::close(fd);
    return fs::path(templ);
}

// Writes a temporary file, syncs it, checks its size, then renames it over the target. Until the
// rename the target keeps its old content, and each failure on the way removes the temporary file.
std::optional<FileError> FileStore::writeFileAtomic(const fs::path& file,
                                                    std::span<const std::uint8_t> bytes) {
    // A copy, so a beforeReplace hook that installs other faults does not change the write in
    // progress.
    const FileFaults faults = faults_;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // Placed in the target's own folder because a rename is atomic only within one file system.
    std::string templ = (folder / (file.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(templ.data());
    if (fd < 0) {
        return errnoError("cannot create a temporary file beside", file, errno);
    }
    const fs::path temp(templ);
    // The error is built as the argument, before close and unlink can change errno. It serves only
    // while the descriptor is open; the steps after the close unlink by themselves.
    auto fail = [&](FileError e) -> std::optional<FileError> {
        ::close(fd);
        ::unlink(temp.c_str());
        return e;
    };
    if (faults.diskFull) {
        return fail(FileError(FileError::Kind::Disk, "write " + temp.string() + ": no space left (injected)",
                              ENOSPC));
    }
    if (faults.failWrites) {
        return fail(FileError(FileError::Kind::IO, "write " + temp.string() + ": I/O error (injected)", EIO));
    }
    std::size_t n = bytes.size();
    if (faults.shortWriteAfter && *faults.shortWriteAfter < n) {
        // With a limit of 4 and 10 bytes to write, 4 are written without an error. The size check
        // below then finds 4 instead of 10 and reports the short write.
        n = static_cast<std::size_t>(*faults.shortWriteAfter);
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (!writeAll(fd, bytes.data(), n) || ::fsync(fd) != 0) {
        return fail(errnoError("write", temp, errno));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || static_cast<std::uint64_t>(st.st_size) != bytes.size()) {
        return fail(FileError(FileError::Kind::IO, "write " + temp.string() + ": short write", EIO));
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return errnoError("close", temp, err);
    }
    if (faults.beforeReplace) {
        faults.beforeReplace();
    }
    if (faults.failMoves) {
        ::unlink(temp.c_str());
        return FileError(FileError::Kind::IO, "rename to " + file.string() + ": I/O error (injected)", EIO);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        return errnoError("rename to", file, err);
    }
    syncFolder(folder);
    return std::nullopt;
}

std::shared_ptr<FileWriteStream> FileStore::openWriteStream(const fs::path& file) {
    return FileWriteStream::create(file, faults_);
}

void FileStore::moveAsync(const fs::path& from, const fs::path& to, bool overwrite, Completion done) {
    // Read here, on the calling thread, so the worker never touches the faults and later changes
    // do not affect this move.
    const bool inject = faults_.failMoves;
    submit([from, to, overwrite, inject, done = std::move(done)]() -> std::function<void()> {
        std::optional<FileError> err;
        if (inject) {
            err = FileError(FileError::Kind::IO, "move to " + to.string() + ": I/O error (injected)", EIO);
        } else {
            err = moveNow(from, to, overwrite);
        }
        return [err = std::move(err), done]() {
            if (done) {
                // The error lives in the completion, so the pointer is valid only during the
                // callback. Null means success.
                done(err ? &*err : nullptr);
            }
        };
    });
}

void FileStore::removeRecursiveAsync(const fs::path& path, Completion done) {
    submit([path, done = std::move(done)]() -> std::function<void()> {
        std::error_code ec;
        // A path that does not exist is not an error here and completes as a success.
        fs::remove_all(path, ec);
        std::optional<FileError> err;
        if (ec) {
            err = errnoError("cannot delete", path, ec.value());
        }
        return [err = std::move(err), done]() {
            if (done) {
                done(err ? &*err : nullptr);
            }
        };
    });
}

// --- worker and delivery

void FileStore::submit(std::function<std::function<void()>()> work) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(work));
        // The thread starts with the first job. There is only one, so jobs run in the order they
        // were submitted.
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { workerLoop(); });
        }
    }
    // A job may already be finished here, but its completion is not lost: it waits in the finished
    // list until deliver() runs on this thread.
    ++pending_;
    wake_.notify_one();
    ensurePoller();
}

void FileStore::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Waking with an empty queue can only mean stopping. If jobs remain when stopping is set,
        // they are run first.
        if (jobs_.empty()) {
            return; // stopping
        }
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock that removes the job, so waitForWorker() never sees an empty
        // queue and an idle worker while a job is in hand.
        busy_ = true;
        lock.unlock();
        std::function<void()> completion;
        try {
            completion = job();
        } catch (const std::exception& e) {
            // The text is copied because the exception ends with this block. The completion throws
            // it again on the main thread, inside the loop's guard.
            std::string what = e.what();
            completion = [what] { throw FileError(FileError::Kind::IO, "file worker: " + what); };
        }
        lock.lock();
        busy_ = false;
        // The job goes back with its completion so that what it holds (a stream's handlers, the
        // caller's callbacks) is destroyed on the main thread, never here.
        done_.push_back([job = std::move(job), completion = std::move(completion)] {
            if (completion) {
                completion();
            }
        });
        idle_.notify_all();
    }
}

void FileStore::ensurePoller() {
    if (poller_->id != 0) {
        return;
    }
    auto guard = std::make_shared<PollerGuard>();
    guard->slotHolder = poller_;
    guard->slotId = &poller_->id;
    MainLoop::TaskId id = MainLoop::instance().addPoller([this, guard] {
        (void)guard;
        deliver();
    });
    guard->id = id;
    // The id is known only once the poller is registered, so the guard and the slot are filled in
    // afterwards.
    poller_->id = id;
}

void FileStore::deliver() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole list in one swap lets completions run without the lock, so they can
        // submit new work.
        batch.swap(done_);
    }
    for (auto& fn : batch) {
        // Counted down before the call, so a completion that submits another job takes the count
        // from 0 back to 1 and the poller stays registered.
        --pending_;
        if (fn) {
            MainLoop::instance().guard("file completion", fn);
        }
    }
    if (pending_ <= 0 && poller_->id != 0) {
        pending_ = 0;
        MainLoop::TaskId id = poller_->id;
        // Cleared before the removal: the guard destroyed with the callable then finds no matching
        // id and leaves the slot alone.
        poller_->id = 0;
        MainLoop::instance().removePoller(id);
    }
}

// Waits for the file work only. Completions remain in the finished list until deliver() runs them.
void FileStore::waitForWorker() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void FileStore::reset() {
    // The worker must be idle before the list is cleared, or a running job could add its
    // completion afterwards. Dropped completions are never called, and the thread stays ready for
    // later jobs.
    waitForWorker();
    {
        std::lock_guard lock(mutex_);
        done_.clear();
    }
    pending_ = 0;
    if (poller_->id != 0) {
        MainLoop::TaskId id = poller_->id;
        poller_->id = 0;
        MainLoop::instance().removePoller(id);
    }
    faults_ = FileFaults{};
    setDefaultRoots();
}

} // namespace platform
