/*
 * Each key's failure times are kept oldest first, so expired ones drop off the front; callers ask
 * open() before a guess and report a wrong one through failed(), with times that do not run
 * backwards.
 */
#include "standin/server/guess_limit.h"

#include <iterator>

namespace standin {

void GuessLimit::forget(double now) {
    for (auto it = failures_.begin(); it != failures_.end();) {
        auto& times = it->second;
        while (!times.empty() && times.front() <= now - window_) times.pop_front();
        it = times.empty() ? failures_.erase(it) : std::next(it);
    }
}

bool GuessLimit::open(const std::string& key, double now) {
    forget(now);
    const auto found = failures_.find(key);
    return found == failures_.end() || found->second.size() < allowed_;
}

void GuessLimit::failed(const std::string& key, double now) {
    failures_[key].push_back(now);
}

}  // namespace standin
