#pragma once
// What the benchmarks measure a run by: the wall-clock time of a command, the time of play a
// recording holds, and how many questions it asks per hundredth of its clock.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/replay/recording.h"

namespace zomp::bench {

// Seconds the command takes, start to exit; a failing command is named on the standard error.
inline double secondsOf(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The seconds of play a recording holds, as its clock answers and pace marks tell them.
inline double playedSeconds(const replay::Recording& r) {
  long long hundredths = 0;
  int known = r.startClock;
  for (const replay::Event& e : r.events) {
    if (e.kind != replay::Kind::clock && e.kind != replay::Kind::pace) continue;
    hundredths += replay::dayStep(known, e.value);
    known = e.value;
  }
  return hundredths / 100.0;
}

// How densely a recording asks: per hundredth that its clock moved, and per mark of the clock
// (a clock answer or a pace mark), which the reader bounds (maxQuestionsPerMark).
struct QuestionRates {
  double perHundredth = 0;           // over the whole recording
  double perMark = 0;                // the same
  double busiestMarks = 0;           // per mark over the busiest 100 marks in a row
  std::uint64_t busiestStretch = 0;  // questions between two marks
  std::uint64_t leastRoom = 0;       // the least room the reader's rule left
};

inline QuestionRates questionRates(const replay::Recording& r) {
  using namespace replay;
  std::vector<std::uint64_t> stretches;  // questions from each mark to the next
  QuestionRates rates;
  std::uint64_t last = 0, lastMark = 0, room = maxQuestionStep;
  rates.leastRoom = room;
  int known = r.startClock;
  long long moved = 0;
  const auto pass = [&](std::uint64_t step) {
    room -= std::min(room, step);
    rates.leastRoom = std::min(rates.leastRoom, room);
  };
  for (const Event& e : r.events) {
    if (e.kind == Kind::clock || e.kind == Kind::pace) {
      moved += std::abs(dayStep(known, e.value));
      known = e.value;
      room = std::min(maxQuestionStep, room + maxQuestionsPerMark);
      stretches.push_back(e.question - lastMark);
      rates.busiestStretch = std::max(rates.busiestStretch, e.question - lastMark);
      lastMark = e.question;
    }
    pass(e.question - last);
    last = e.question;
  }
  pass(r.footer.questions - last);
  const auto questions = static_cast<double>(r.footer.questions);
  if (moved > 0) rates.perHundredth = questions / double(moved);
  if (!stretches.empty()) rates.perMark = questions / double(stretches.size());
  std::uint64_t inWindow = 0;
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    inWindow += stretches[i];
    if (i >= 100) inWindow -= stretches[i - 100];
    rates.busiestMarks = std::max(rates.busiestMarks, double(inWindow) / 100);
  }
  return rates;
}

}  // namespace zomp::bench
