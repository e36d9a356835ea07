#pragma once
// Scene objects, their transforms and their components. A World owns every GameObject; a
// GameObject owns its components. Lifecycle callbacks follow the engine contract in
// docs/architecture.md: Awake, OnEnable, Start, Update, LateUpdate, FixedUpdate, trigger
// callbacks, OnDisable, OnDestroy.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Ref.h"

namespace engine {

class World;
class GameObject;
class Collider;
class RoutineScheduler;
class Routine;
class RoutineHandle;

// Base of everything a Ref can point at.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<LifeToken>& LifeTokenOf() const { return life_; }
  bool IsDestroyed() const { return life_->target == nullptr; }

 protected:
  void MarkDead() { life_->target = nullptr; }

 private:
  std::shared_ptr<LifeToken> life_;
};

// Position, rotation and scale relative to a parent. Angles are degrees; Euler angles apply z,
// then x, then y (y up, x right, z forward).
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // Re-parents; with worldPositionStays the world pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 lossyScale() const;
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

  glm::mat4 localToWorldMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  void Translate(const glm::vec3& delta) { localPosition += delta; }
  void Rotate(const glm::vec3& eulerDegrees);  // in local space
  enum class Space { Self, World };
  // A turn about an axis of the object's own (Self) or of the world's.
  void Rotate(const glm::vec3& axis, float degrees, Space relativeTo = Space::Self);
  // Turns the object about a world axis through a world point: both its position and rotation.
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  // Points the object's up along a world direction by the shortest turn from world up (its
  // heading about that direction is not kept). A zero direction is ignored.
  void SetUp(const glm::vec3& direction);
  // Points forward (+z) at a world point, keeping up as close to worldUp as it can.
  void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  Transform* Find(const std::string& name) const;

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

// Euler conversions in the game's convention (z, then x, then y), degrees. Readback is in
// [0, 360) with no stray 360 or -0: (0, 180, 0) reads back as exactly (0, 180, 0).
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);
// The shortest turn taking one direction onto another (identity for a zero vector; half a turn
// about a perpendicular axis for opposite ones).
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
// The rotation whose forward (+z) is `forward` and whose up is as close to `up` as it can be.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

// The per-frame callbacks a component class may override, as bits: the frame loop calls only
// components whose class overrides the one it runs (and skips objects that hold none).
enum FrameCall : uint8_t {
  kFrameCallUpdate = 1,
  kFrameCallLateUpdate = 2,
  kFrameCallFixedUpdate = 4,
  kAllFrameCalls = kFrameCallUpdate | kFrameCallLateUpdate | kFrameCallFixedUpdate,
};

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  World& world() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  // Destroy() was called and the end of the frame has not come yet.
  bool destroyQueued() const;  // this component or its object

  template <class T>
  T* GetComponent() const;

  // Routines owned by this component (see engine/Routine.h).
  RoutineHandle StartRoutine(Routine r);
  void StopRoutine(RoutineHandle& h);
  void StopAllRoutines();

  // Lifecycle callbacks, all optional.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable has run and OnDisable has not since
  bool destroyQueued_ = false;
  bool destroyedCallbacksRun_ = false;
  // Which of Update, LateUpdate and FixedUpdate the class overrides (FrameCallsOf).
  uint8_t frameCalls_ = kAllFrameCalls;
};

// The frame callbacks T overrides, worked out when the class is known (AddComponent). A callback
// counts as inherited only when naming it on T gives Component's own; any other answer,
// including one T hides by access, counts as overridden, so a doubt costs a call and never
// skips one.
template <class T>
constexpr uint8_t FrameCallsOf() {
  uint8_t calls = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
    calls |= kFrameCallUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
    calls |= kFrameCallLateUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
    calls |= kFrameCallFixedUpdate;
  return calls;
}

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);
  // Destroy() was called on this object or one above it and the end of the frame has not come
  // yet. The hierarchy as it stands at the end of the frame decides what goes: a child moved
  // out from under a destroyed parent before then lives on, one moved under it goes too.
  bool destroyQueued() const;
  // Active in the hierarchy and not on its way out: one walk up the parents for both.
  bool LiveAndActive() const;
  int layer = 0;
  std::string tag;
  int sceneHandle() const { return scene_; }
  uint64_t creationIndex() const { return creationIndex_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    static_cast<Component*>(raw)->frameCalls_ = FrameCallsOf<T>();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyQueued_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Component;
  friend class Transform;
  friend class UiSystem;
  void Attach(std::unique_ptr<Component> c);
  void PropagateActivation(bool nowActive);
  // Works out the active and queued-for-destroy state from the parent's (itself cached) unless
  // it is already known for the world's present structure version.
  void RefreshHierarchyState() const;

  World* world_;
  std::string name_;
  Transform transform_;
  bool activeSelf_ = true;
  bool destroyQueued_ = false;  // Destroy() was called on this object itself
  bool dying_ = false;          // taken by the end-of-frame flush: its callbacks are running
  int scene_ = 0;
  uint64_t creationIndex_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  // Every frame phase asks each component whether its object is live, and the UI asks each of
  // its components; walking the parents each time was a good part of a frame. Everything these
  // depend on (activeSelf_, destroyQueued_, dying_, the parent) bumps World::structureVersion
  // after it changes, so the answer is kept until the version moves on. 0 is never a version.
  mutable uint64_t hierarchyVersion_ = 0;
  mutable bool cachedActive_ = false;  // activeInHierarchy
  mutable bool cachedQueued_ = false;  // destroyQueued
  // The frame callbacks any of its components overrides: most objects (UI, desk cells, looks)
  // have none, and the frame loop passes over them without asking whether they are live.
  // Added to as components are added, worked out again when one is removed.
  uint8_t frameCalls_ = 0;
  // Where the UI keeps this object's sorted UI parts (UiSystem::PartsOf); 0 until it asks.
  mutable uint32_t uiPartsSlot_ = 0;
};

inline bool Component::destroyQueued() const { return destroyQueued_ || gameObject_->destroyQueued(); }

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children())
    if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::function<void(const GameObject*)> walk = [&](const GameObject* go) {
    if (!includeInactive && !go->activeInHierarchy()) return;
    for (auto& c : go->components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : go->transform().children()) walk(child->gameObject());
  };
  walk(this);
  return out;
}

}  // namespace engine
