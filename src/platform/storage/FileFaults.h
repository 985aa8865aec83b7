#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

// The file layer's fault-injection seam, for tests of the code above it (the disk cache, the
// settings stores). Install with FileStore::setFaults(); FileStore::reset() clears it. A write
// stream takes the faults in force when it is opened; a move, a delete or an atomic write those in
// force when it is started.
struct FileFaults {
    // Short write: a write stream keeps only the first N bytes and drops the rest without an
    // error, then closes normally (so the size check of the caller must find it). Also cuts the
    // temporary file of FileStore::writeFileAtomic (which then fails its own size check).
    std::optional<std::uint64_t> shortWriteAfter;
    // Every write reports an I/O error (write streams, atomic writes).
    bool failWrites = false;
    // Every write reports a disk error, as when the disk is full.
    bool diskFull = false;
    // Missing temporary file: the file a write stream wrote is deleted just before its close is
    // reported, as when the system clears temporary files under a running application.
    bool loseClosedFiles = false;
    // Moves (asynchronous moves and the rename of an atomic write) fail with an I/O error and leave
    // both paths as they were.
    bool failMoves = false;
    // Slow close: a write stream's close report arrives this many milliseconds of the runtime
    // clock late (tests drive it with the virtual clock).
    double closeDelayMs = 0;
    // Called by FileStore::writeFileAtomic after the temporary file is complete and synced, just
    // before it replaces the target. A crash test ends the process here.
    std::function<void()> beforeReplace;
};

} // namespace platform
