#pragma once
// How often one address may send a game: a bucket of `perMinute` submissions an address,
// filled again evenly over a minute. Addresses whose bucket is full are forgotten, so the
// memory follows the addresses that sent lately.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zomp::scores {

class SubmissionLimit {
 public:
  using Clock = std::chrono::steady_clock;

  explicit SubmissionLimit(int perMinute) : perMinute_(perMinute) {}

  // Takes one submission from the address's bucket; false when it is empty.
  bool take(const std::string& address, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double left = 0;
    Clock::time_point at{};
  };
  double filled(const Bucket& bucket, Clock::time_point now) const;

  int perMinute_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace zomp::scores
