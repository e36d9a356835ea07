#pragma once
// Small builders and a trigger recorder shared by the physics tests.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Writes "<object> enter|exit <other object>" into a journal the test keeps, so a line can be
// checked after the recorder itself is gone.
class TriggerRecorder : public engine::Component {
 public:
  TriggerRecorder(Journal journal, std::string label = "") : journal_(std::move(journal)), label_(std::move(label)) {}
  std::function<void(engine::Collider&)> onEnter;

  void OnTriggerEnter(engine::Collider& other) override {
    journal_->push_back(Name() + " enter " + other.gameObject()->name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(engine::Collider& other) override {
    journal_->push_back(Name() + " exit " + other.gameObject()->name());
  }

 private:
  std::string Name() const { return label_.empty() ? gameObject()->name() : label_; }
  Journal journal_;
  std::string label_;
};

inline engine::BoxCollider* AddBox(engine::GameObject* go, glm::vec3 size, bool trigger) {
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size = size;
  box->isTrigger = trigger;
  return box;
}

inline engine::SphereCollider* AddSphere(engine::GameObject* go, float radius, bool trigger) {
  auto* s = go->AddComponent<engine::SphereCollider>();
  s->radius = radius;
  s->isTrigger = trigger;
  return s;
}

// A body that only moves by what the test gives it.
inline engine::Rigidbody* AddFloatingBody(engine::GameObject* go) {
  auto* rb = go->AddComponent<engine::Rigidbody>();
  rb->useGravity = false;
  rb->angularDrag = 0.0f;
  return rb;
}

inline void Steps(engine::World& world, int n) {
  for (int i = 0; i < n; ++i) world.Tick(0.02);  // one fixed step a frame
}

}  // namespace physics_test
