/*
 * Keeps one bucket of submissions for each address under a single lock; take() first refills the
 * bucket for the time since its last use, then pays one from it.
 */
#include "host/scores/submission_limit.h"

#include <algorithm>
#include <iterator>

namespace zomp::scores {
namespace {
// Past this many addresses, those with a full bucket are dropped.
constexpr std::size_t sweepAt = 4096;
}  // namespace

double SubmissionLimit::filled(const Bucket& bucket, Clock::time_point now) const {
  const double minutes = std::chrono::duration<double>(now - bucket.at).count() / 60;
  return std::min<double>(perMinute_, bucket.left + minutes * perMinute_);
}

bool SubmissionLimit::take(const std::string& address, Clock::time_point now) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (buckets_.size() >= sweepAt) {
    for (auto it = buckets_.begin(); it != buckets_.end();) {
      // A full bucket answers as a new one would, so dropping it changes nothing.
      it = filled(it->second, now) >= perMinute_ ? buckets_.erase(it) : std::next(it);
    }
  }
  auto [it, added] = buckets_.try_emplace(address, Bucket{static_cast<double>(perMinute_), now});
  Bucket& bucket = it->second;
  // With 6 a minute and 0.5 left, ten seconds add 1: the call passes and leaves 0.5. A refused
  // call keeps its refill too.
  bucket.left = filled(bucket, now);
  bucket.at = now;
  if (bucket.left < 1) return false;
  bucket.left -= 1;
  return true;
}

}  // namespace zomp::scores
