#pragma once
// Injectable clocks. The frame clock drives realtimeSinceStartup and real-time waits; the wall
// clock gives calendar time for the real-time economy. Tests and headless runs drive both by hand.
#include <chrono>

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

}  // namespace engine
