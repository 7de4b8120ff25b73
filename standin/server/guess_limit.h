#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

namespace standin {

/// Counts failed password guesses by key (an account ID, a caller) over a sliding window of time, so that
/// guessing stops being worth it long before a password of four characters falls.
class GuessLimit {
public:
    GuessLimit(std::size_t allowed, double window) : allowed_(allowed), window_(window) {}

    /// Whether another guess may be tried now.
    bool open(const std::string& key, double now);
    void failed(const std::string& key, double now);

private:
    void forget(double now);

    std::size_t allowed_;
    double window_;
    std::map<std::string, std::deque<double>> failures_;
};

}  // namespace standin
