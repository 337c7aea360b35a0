// Ends the test process with a message when an action does not return in time.
//
// A hang cannot be seen from the thread that hangs, so a second thread looks in once per
// period: when the same action is still running at two looks in a row, it prints the action's
// description and ends the process with a failure status, instead of leaving CI to wait for its
// own time limit. A hang is thus reported after one to two periods; an action costs the
// watched thread only a lock.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds period) : period_(period), thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    stop_.notify_one();
    thread_.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // Marks one action as running, from construction to destruction.
  class Guard {
   public:
    Guard(Watchdog& watchdog, std::string action) : watchdog_(watchdog) {
      std::lock_guard lock(watchdog_.mutex_);
      watchdog_.action_ = std::move(action);
      watchdog_.running_ = true;
      ++watchdog_.started_;
    }
    ~Guard() {
      std::lock_guard lock(watchdog_.mutex_);
      watchdog_.running_ = false;
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    Watchdog& watchdog_;
  };

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    bool wasRunning = false;
    std::uint64_t seen = 0;
    while (!stop_.wait_for(lock, period_, [this] { return stopping_; })) {
      if (running_ && wasRunning && started_ == seen) {
        std::fprintf(stderr, "watchdog: still running after over %lld s: %s\n",
                     static_cast<long long>(period_.count()), action_.c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
      }
      wasRunning = running_;
      seen = started_;
    }
  }

  const std::chrono::seconds period_;
  std::mutex mutex_;
  std::condition_variable stop_;
  std::string action_;
  bool running_ = false;
  bool stopping_ = false;
  std::uint64_t started_ = 0;
  std::thread thread_;
};
