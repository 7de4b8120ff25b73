#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that paint the bands of one frame beside the calling thread. Between frames they sleep on a condition
/// variable, so that a still screen costs nothing.
class BandPool {
public:
    /// `workers` threads besides the caller's own; none paints everything on the caller.
    explicit BandPool(int workers);
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    /// The threads that share a job, the caller's included.
    int threads() const { return int(workers_.size()) + 1; }
    /// Calls `job(band)` once for each band in [0, bands), spread over the threads, and returns when all are done. The
    /// first exception a band throws is thrown here once the others have finished.
    void run(int bands, const std::function<void(int)>& job);

private:
    void serve();
    /// Paints bands of the current job until none is left to take.
    void take();

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int bands_ = 0, next_ = 0, unfinished_ = 0;
    std::uint64_t round_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::vector<std::jthread> workers_;
};

}  // namespace engine
