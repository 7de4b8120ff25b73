/*
 * Splits a job into numbered bands that the workers and the caller of run claim one by one under a
 * single mutex. run returns only when all bands are finished, then rethrows the first failure
 * recorded. The job and counters serve a single run, so calls must not overlap or nest.
 */
#include "platform/desktop/paint/band_pool.h"

#include <utility>

namespace engine {

BandPool::BandPool(int workers) {
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { serve(); });
}

BandPool::~BandPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    workers_.clear();
}

void BandPool::run(int bands, const std::function<void(int)>& job) {
    if (bands <= 0) return;
    std::unique_lock lock(mutex_);
    job_ = &job;
    bands_ = bands;
    next_ = 0;
    unfinished_ = bands;
    failure_ = nullptr;
    ++round_;
    lock.unlock();
    if (bands > 1) wake_.notify_all();
    take();
    lock.lock();
    done_.wait(lock, [this] { return unfinished_ == 0; });
    job_ = nullptr;
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void BandPool::take() {
    std::unique_lock lock(mutex_);
    while (next_ < bands_) {
        const int band = next_++;
        // The reference stays good after unlocking, since run waits for this band before its job
        // can go.
        const auto& job = *job_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            job(band);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !failure_) failure_ = failure;
        if (--unfinished_ == 0) done_.notify_all();
    }
}

void BandPool::serve() {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Comparing round numbers lets a worker that was busy or not yet waiting notice a
            // round whose wake-up it missed.
            wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
            if (stopping_) return;
            seen = round_;
        }
        take();
    }
}

}  // namespace engine
