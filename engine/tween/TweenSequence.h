#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween: it has its own delay, loops,
// ease (linear unless set), callbacks and kill. The tweens put into it leave the TweenSystem and are
// owned and driven by the sequence until it dies; they cannot be controlled on their own meanwhile.
// A sequence whose tween loses its target dies silently with it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenSequence final : public Tween {
 public:
  explicit TweenSequence(World& world);

  // All return false (with a log line) when the sequence has started or the tween cannot join.
  bool Append(const std::shared_ptr<Tween>& tween);
  bool Join(const std::shared_ptr<Tween>& tween);  // starts with the last appended or inserted item
  bool Insert(float time, const std::shared_ptr<Tween>& tween);
  bool AppendInterval(float seconds);
  bool PrependInterval(float seconds);
  bool AppendCallback(std::function<void()> fn);
  bool InsertCallback(float time, std::function<void()> fn);

  size_t itemCount() const { return items_.size(); }
  bool TargetLost() const override;
  bool DependsOn(const GameObject& go) const override;

 protected:
  void Render(float eased, int loopIndex) override;
  void Rewind() override;
  void OnKilled(bool silently) override;

 private:
  struct Item {
    double time = 0.0;
    std::shared_ptr<Tween> tween;  // or a callback
    std::function<void()> callback;
  };
  bool CanEdit(const char* what) const;
  bool Adopt(const std::shared_ptr<Tween>& tween, double at);
  void Place(Item item);
  void MoveTo(double t);
  double Length(const Tween& t) const { return t.FullDuration(); }

  std::vector<Item> items_;  // sorted by time, insertion order among equals
  double end_ = 0.0;
  double lastStart_ = 0.0;
  double cursor_ = -1.0;  // sequence time last shown; below zero before the first frame of a loop
  int loop_ = -1;
};

}  // namespace engine
