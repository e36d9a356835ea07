#pragma once
// Stand-ins for the engine's coming particle systems and animators, so the desk can already ask
// for its effects (the burst of a merge, the crate area's "Open" and "Close") while nothing draws
// them. They keep only what was asked, which tests read. When the engine's own components land,
// the fields that hold these change type and the calls (Play, Stop, SetTrigger) stay as they are.
// Components on the effect's object, owned by it.
#include <string>
#include <vector>

#include "engine/Object.h"

namespace Quillmark {

class StandInParticleSystem : public engine::Component {
 public:
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  int playCount() const { return plays_; }

 private:
  bool playing_ = false;
  int plays_ = 0;
};

class StandInAnimator : public engine::Component {
 public:
  void SetTrigger(const std::string& name) { triggers_.push_back(name); }
  // Every trigger set, oldest first.
  const std::vector<std::string>& triggers() const { return triggers_; }

 private:
  std::vector<std::string> triggers_;
};

}  // namespace Quillmark
