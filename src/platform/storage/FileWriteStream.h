#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/storage/FileError.h"
#include "platform/storage/FileFaults.h"

namespace platform {

// An asynchronous write stream on one file (made by FileStore::openWriteStream). Writes and the
// close are queued to the file layer's worker thread in order; their outcome comes back on the
// main loop, never inside the call that started it.
//
// A stream reports exactly once: the close handler after close() when every write went to disk,
// or the error handler (an I/O error, or a disk error when the disk is full) at the first failing
// write, after which further writes and the close do nothing. The stream stays alive until it has
// reported, also when the caller drops its handle after close().
class FileWriteStream {
public:
    using CloseHandler = std::function<void()>;
    using ErrorHandler = std::function<void(const FileError&)>;

    ~FileWriteStream();
    FileWriteStream(const FileWriteStream&) = delete;
    FileWriteStream& operator=(const FileWriteStream&) = delete;

    void onClose(CloseHandler handler);
    void onError(ErrorHandler handler);

    // Copies the bytes and queues them. Ignored after close().
    void write(std::span<const std::uint8_t> bytes);
    void write(std::string_view text);
    // Queues the close; the close (or error) report follows on the main loop.
    void close();

    [[nodiscard]] bool isClosing() const noexcept;
    [[nodiscard]] const std::filesystem::path& path() const noexcept;
    // Bytes handed to write() so far.
    [[nodiscard]] std::uint64_t bytesQueued() const noexcept;

    struct State;

private:
    friend class FileStore;
    explicit FileWriteStream(std::shared_ptr<State> state);
    static std::shared_ptr<FileWriteStream> create(const std::filesystem::path& file,
                                                   const FileFaults& faults);
    std::shared_ptr<State> state_;
};

} // namespace platform
