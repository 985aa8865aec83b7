// The generator's 1280 x 720, 30 fps video played on the real clock into its GPU texture, one main
// loop frame every 1/30 s: the frames the player dropped, and the CPU time per frame of the
// worker (demux, decode, convert) and of the upload apart.
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>

#include "VideoFiles.h"
#include "platform/media/VideoPlayer.h"
#include "platform/media/VideoTexture.h"
#include "platform/net/NetStatusEvent.h"
#include "support/BenchMain.h"
#include "support/HeadlessGl.h"

namespace {

// CPU time of the calling thread, so sleeping and the work of other threads do not count. Seconds
// and nanoseconds are joined into milliseconds: 2 s and 500000000 ns give 2000 + 500 = 2500.
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Encodes the video on the first call and keeps its path in a function static, so later calls in
// the process return at once.
const std::string& benchmarkVideo() {
    static const std::string path = [] {
        const auto file = std::filesystem::temp_directory_path() / "vess-bench-video-1280x720.mp4";
        const auto bytes = contentgen::encodeVideo(contentgen::benchmarkVideoSpec());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed out.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }();
    return path;
}

void BM_Video720pAt30fpsIntoItsTexture(benchmark::State& state) {
    const std::string& file = benchmarkVideo();
    benchsupport::HeadlessGl gl(1280, 720);
    for (auto _ : state) {
        platform::media::VideoPlayer player;
        platform::media::VideoTexture texture;
        texture.attach(&player);
        bool stopped = false;
        // The cast is unchecked and relies on "netStatus" events being NetStatusEvent objects. The
        // lambda writes to the local `stopped`, which ends the loop below.
        auto handle = player.addEventListener("netStatus", [&](platform::Event& e) {
            if (static_cast<platform::net::NetStatusEvent&>(e).code() ==
                platform::media::VideoPlayer::PLAY_STOP) {
                stopped = true;
            }
        });
        player.play(file);
        double uploadMs = 0;
        std::uint64_t uploads = 0;
        const auto frame = std::chrono::microseconds(33333);
        auto next = std::chrono::steady_clock::now();
        // Bounds the playback at 20 s of real time in case the stop event does not come.
        const auto deadline = next + std::chrono::seconds(20);
        while (!stopped && std::chrono::steady_clock::now() < deadline) {
            player.update();
            // Taken after player.update(), so the upload figure holds the texture's update alone.
            const double t0 = threadCpuMs();
            if (texture.update()) {
                ++uploads;
            }
            // Updates that upload nothing add their time too, so the figure per upload includes
            // those idle checks.
            uploadMs += threadCpuMs() - t0;
            // Steps from the planned time, not from now, so one late frame does not shift the
            // later ones.
            next += frame;
            std::this_thread::sleep_until(next);
        }
        const auto stats = player.statistics();
        state.counters["frames_decoded"] = static_cast<double>(stats.framesDecoded);
        state.counters["frames_shown"] = static_cast<double>(stats.framesShown);
        state.counters["frames_dropped"] = static_cast<double>(stats.framesDropped);
        state.counters["worker_cpu_ms_per_frame"] =
            stats.framesDecoded ? stats.workerCpuMs / static_cast<double>(stats.framesDecoded) : 0;
        state.counters["upload_cpu_ms_per_frame"] = uploads ? uploadMs / static_cast<double>(uploads) : 0;
        player.close();
    }
}
// One iteration is a whole playback. Most of it is spent asleep, so real time is reported rather
// than CPU time.
BENCHMARK(BM_Video720pAt30fpsIntoItsTexture)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv, [] {
        // The encoded video is the benchmark's own; it does not stay behind.
        std::error_code ec;
        // The same path as in benchmarkVideo(). With the error code, a file that was never written
        // is no failure.
        std::filesystem::remove(std::filesystem::temp_directory_path() / "vess-bench-video-1280x720.mp4", ec);
    });
}
