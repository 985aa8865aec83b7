/*
 * Writes a file in the background, with a State shared between the main thread and the worker.
 * write() and close() queue jobs through FileStore::submit; a job makes its system calls on the
 * worker and returns a function for the main thread, which calls a handler, or an empty one when
 * there is nothing to report. Jobs run in the order queued, so the close follows the writes. The
 * first failure turns the later jobs into no-ops.
 */
#include "platform/storage/FileWriteStream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/storage/FileStore.h"

namespace platform {

// Shared by the handle and the queued jobs. The fd and the byte counters are touched only on the
// worker; the handlers and flags only on the main thread.
struct FileWriteStream::State {
    std::filesystem::path path;
    FileFaults faults;
    // main thread
    CloseHandler onClose;
    ErrorHandler onError;
    bool closing = false;
    bool reported = false;
    std::uint64_t queued = 0;
    // worker
    int fd = -1;
    bool opened = false;
    bool failed = false;
    std::uint64_t written = 0;

    // Runs when the last handle, job or report lets go of the state; the descriptor is still open
    // here only if neither the close job nor a failing write got to it.
    ~State() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

namespace {

using State = FileWriteStream::State;

FileError errnoError(const char* what, const std::filesystem::path& p, int err) {
    const auto kind = (err == ENOSPC || err == EDQUOT) ? FileError::Kind::Disk : FileError::Kind::IO;
    return FileError(kind, std::string(what) + " " + p.string() + ": " + std::strerror(err), err);
}

// Worker: opens on first use. Returns the error of the open, if any.
std::optional<FileError> ensureOpen(State& s) {
    if (s.opened) {
        return std::nullopt;
    }
    // Set before the attempt, so the open is tried once whatever its outcome. Callers set failed
    // on an error, which keeps later jobs from writing with fd at -1.
    s.opened = true;
    s.fd = ::open(s.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (s.fd < 0) {
        return errnoError("cannot open", s.path, errno);
    }
    return std::nullopt;
}

void closeFd(State& s) {
    if (s.fd >= 0) {
        ::close(s.fd);
        // Marks the descriptor as gone, so ~State() does not close a number that may by then
        // belong to another file.
        s.fd = -1;
    }
}

// Main thread: the one report of the stream.
void reportError(const std::shared_ptr<State>& s, const FileError& e) {
    if (s->reported) {
        return;
    }
    s->reported = true;
    // Calls a copy, so a handler that replaces itself through onError() does not destroy the
    // function that is running.
    auto handler = s->onError;
    if (handler) {
        handler(e);
    }
}

void reportClose(const std::shared_ptr<State>& s) {
    if (s->reported) {
        return;
    }
    s->reported = true;
    auto handler = s->onClose;
    if (handler) {
        handler();
    }
}

std::function<void()> errorCompletion(std::shared_ptr<State> s, FileError e) {
    return [s = std::move(s), e = std::move(e)] { reportError(s, e); };
}

void queueWrite(const std::shared_ptr<State>& state, std::vector<std::uint8_t> bytes) {
    FileStore::instance().submit([state, bytes = std::move(bytes)]() -> std::function<void()> {
        State& s = *state;
        // Bytes that follow a failed write are dropped; writing them would put them at the wrong
        // offset.
        if (s.failed) {
            return {};
        }
        if (auto e = ensureOpen(s)) {
            s.failed = true;
            return errorCompletion(state, *e);
        }
        // Comes after the open, so an injected failure still leaves the file created and
        // truncated. With both faults set, diskFull wins.
        if (s.faults.diskFull || s.faults.failWrites) {
            s.failed = true;
            closeFd(s);
            int err = s.faults.diskFull ? ENOSPC : EIO;
            return errorCompletion(
                state,
                FileError(s.faults.diskFull ? FileError::Kind::Disk : FileError::Kind::IO,
                          "write " + s.path.string() + ": " + std::strerror(err) + " (injected)", err));
        }
        std::size_t n = bytes.size();
        // Bytes beyond the limit are dropped without an error: with a limit of 10 and 8 already
        // written, a 5-byte write has room for 2 and the next one for 0. The stream can still
        // report a normal close.
        if (s.faults.shortWriteAfter) {
            const std::uint64_t room =
                *s.faults.shortWriteAfter > s.written ? *s.faults.shortWriteAfter - s.written : 0;
            n = static_cast<std::size_t>(std::min<std::uint64_t>(room, n));
        }
        const std::uint8_t* p = bytes.data();
        std::size_t left = n;
        while (left > 0) {
            ssize_t w = ::write(s.fd, p, left);
            if (w < 0) {
                if (errno == EINTR) {
                    continue;
                }
                // Saved first, because the close in closeFd() can overwrite errno.
                int err = errno;
                s.failed = true;
                closeFd(s);
                return errorCompletion(state, errnoError("write", s.path, err));
            }
            p += w;
            left -= static_cast<std::size_t>(w);
        }
        s.written += n;
        return {};
    });
}

} // namespace

FileWriteStream::FileWriteStream(std::shared_ptr<State> state) : state_(std::move(state)) {}

std::shared_ptr<FileWriteStream> FileWriteStream::create(const std::filesystem::path& file,
                                                         const FileFaults& faults) {
    auto state = std::make_shared<State>();
    state->path = file;
    state->faults = faults;
    state->faults.beforeReplace = nullptr;
    return std::shared_ptr<FileWriteStream>(new FileWriteStream(std::move(state)));
}

FileWriteStream::~FileWriteStream() {
    // A stream dropped unclosed still closes its file; nobody is left to hear the report.
    if (!state_->closing) {
        // Cleared before close() queues its job, so even a failure already on its way to the main
        // thread finds no handler.
        state_->onClose = nullptr;
        state_->onError = nullptr;
        close();
    }
}

void FileWriteStream::onClose(CloseHandler handler) {
    state_->onClose = std::move(handler);
}

void FileWriteStream::onError(ErrorHandler handler) {
    state_->onError = std::move(handler);
}

void FileWriteStream::write(std::span<const std::uint8_t> bytes) {
    if (state_->closing) {
        return;
    }
    state_->queued += bytes.size();
    queueWrite(state_, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void FileWriteStream::write(std::string_view text) {
    write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void FileWriteStream::close() {
    if (state_->closing) {
        return;
    }
    state_->closing = true;
    FileStore::instance().submit([state = state_]() -> std::function<void()> {
        State& s = *state;
        if (s.failed) {
            return {};
        }
        // A stream closed without a write still needs the open, which leaves an empty file.
        if (auto e = ensureOpen(s)) {
            s.failed = true;
            return errorCompletion(state, *e);
        }
        int rc = ::close(s.fd);
        int err = errno;
        // Cleared even when the close failed: on Linux the descriptor is released anyway, and a
        // second close could hit another file.
        s.fd = -1;
        if (rc != 0) {
            s.failed = true;
            return errorCompletion(state, errnoError("close", s.path, err));
        }
        if (s.faults.loseClosedFiles) {
            ::unlink(s.path.c_str());
        }
        const double delay = s.faults.closeDelayMs;
        return [state, delay] {
            if (delay > 0) {
                MainLoop::instance().callAfter(delay, [state] { reportClose(state); });
            } else {
                reportClose(state);
            }
        };
    });
}

bool FileWriteStream::isClosing() const noexcept {
    return state_->closing;
}

const std::filesystem::path& FileWriteStream::path() const noexcept {
    return state_->path;
}

std::uint64_t FileWriteStream::bytesQueued() const noexcept {
    return state_->queued;
}

} // namespace platform
