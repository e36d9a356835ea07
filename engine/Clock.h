#pragma once
// Injectable clocks. The frame clock drives realtimeSinceStartup and real-time waits; the wall
// clock gives calendar time for the real-time economy. Tests and headless runs drive both by hand.
#include <chrono>
#include <memory>

namespace engine {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual double Seconds() const = 0;  // monotonic seconds since some start
};

class SteadyClock final : public IClock {
 public:
  SteadyClock() : start_(std::chrono::steady_clock::now()) {}
  double Seconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

class ManualClock final : public IClock {
 public:
  double Seconds() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0.0;
};

class IWallClock {
 public:
  virtual ~IWallClock() = default;
  virtual std::chrono::system_clock::time_point Now() const = 0;
};

class SystemWallClock final : public IWallClock {
 public:
  std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
};

class ManualWallClock final : public IWallClock {
 public:
  explicit ManualWallClock(std::chrono::system_clock::time_point t = {}) : now_(t) {}
  std::chrono::system_clock::time_point Now() const override { return now_; }
  void Advance(std::chrono::seconds s) { now_ += s; }
  void Set(std::chrono::system_clock::time_point t) { now_ = t; }

 private:
  std::chrono::system_clock::time_point now_;
};

// Calendar time that starts at a given date and then runs with a frame clock: a headless run's
// simulated minutes count as calendar minutes too, so idle timers move with the simulation. Set
// and Advance move the calendar (a script's `clock` command) without touching the frame clock.
class RunWallClock final : public IWallClock {
 public:
  RunWallClock(std::chrono::system_clock::time_point start, std::shared_ptr<const IClock> clock)
      : clock_(std::move(clock)), start_(start), base_(clock_->Seconds()) {}
  std::chrono::system_clock::time_point Now() const override {
    // To the millisecond: frame steps summed in doubles fall a hair short (1,800 frames of 1/30 s
    // read 59.999999 s), which would show as the second before.
    const std::chrono::duration<double> run(clock_->Seconds() - base_);
    return start_ + std::chrono::round<std::chrono::milliseconds>(run);
  }
  void Set(std::chrono::system_clock::time_point t) {
    start_ = t;
    base_ = clock_->Seconds();
  }
  void Advance(std::chrono::seconds s) { start_ += s; }

 private:
  std::shared_ptr<const IClock> clock_;
  std::chrono::system_clock::time_point start_;
  double base_ = 0.0;
};

}  // namespace engine
