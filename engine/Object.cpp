/*
 * Implements the pose maths of scene objects and the code that turns activity changes into
 * lifecycle callbacks. Transforms store local values: world reads walk up the parents on demand,
 * and world setters convert back through the parent before storing. Attaching a component,
 * enabling one, toggling an object and re-parenting all follow one order: change the state, bump
 * the world's structure version, then run callbacks if the effective state calls for them. The
 * version lets each object cache its active and queued-for-destroy answers, so a bump left out
 * would leave stale answers in use. Flags on each component keep Awake to a single run and match
 * OnDisable to an earlier OnEnable.
 */
#include "engine/Object.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Routine.h"
#include "engine/World.h"

namespace engine {

// The token is shared, so a holder can keep it after the object is gone and still find a null
// target instead of a dangling pointer.
Object::Object() : life_(std::make_shared<LifeToken>()) { life_->target = this; }
Object::~Object() { life_->target = nullptr; }

// ---------------------------------------------------------------- Euler angles
glm::quat QuatFromEuler(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  return qy * qx * qz;  // z first, then x, then y
}

// fmod keeps the sign of its input, so negatives need one more turn: -30 becomes 330, and -390
// becomes -30 and then 330.
static float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  // Float noise either side of 0 reads as 0 (and -0 as +0): a tilt that lerps these components
  // must never see 359.9999 where 0 was set.
  if (a >= 360.0f - 1e-4f || a < 1e-4f) a = 0.0f;
  return a;
}

glm::vec3 EulerFromQuat(const glm::quat& qIn) {
  // R = Ry * Rx * Rz. Row 1 column 2 of R is -sin(x).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // glm is column-major: m[col][row]
  const float sx = -m[2][1];
  float x, y, z;
  // Past this limit, about 89.74 degrees of tilt, cos(x) is so small that the atan2 arguments for
  // y and z are mostly noise.
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(std::clamp(sx, -1.0f, 1.0f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: put everything into y
    // Here y and z turn about the same line, so only y - z (tilt up to 90) or y + z (tilt down to
    // -90) can be recovered. Euler (90, 50, 20) reads back as (90, 30, 0), which is the same
    // rotation in other numbers.
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat FromToRotation(const glm::vec3& fromIn, const glm::vec3& toIn) {
  const float la = glm::length(fromIn), lb = glm::length(toIn);
  if (la < 1e-12f || lb < 1e-12f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 a = fromIn / la, b = toIn / lb;
  const float d = glm::dot(a, b);
  // For opposite directions the cross product vanishes and gives no axis, so a perpendicular one
  // is built from world x, or from world z when `a` itself lies along x.
  if (d < -0.999999f) {
    glm::vec3 axis = glm::cross(a, glm::vec3(1, 0, 0));
    if (glm::length(axis) < 1e-6f) axis = glm::cross(a, glm::vec3(0, 0, 1));
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const glm::vec3 axis = glm::cross(a, b);  // half-angle form: no trigonometry needed
  // With unit inputs, 1 + cos and the cross product are the half-angle cosine and sine parts, both
  // scaled by the same factor, which normalizing removes. For a quarter turn d is 0, so (1, axis)
  // normalizes to w = 0.7071, the cosine of 45 degrees.
  return glm::normalize(glm::quat(1.0f + d, axis.x, axis.y, axis.z));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  if (glm::length(forward) < 1e-12f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::vec3 z = glm::normalize(forward);
  glm::vec3 x = glm::cross(up, z);
  // An `up` that is zero or parallel to forward fixes no sideways axis, so another reference
  // stands in, chosen away from forward. Looking along (0, 1, 0) with the default up uses world x,
  // and the resulting up is (1, 0, 0).
  if (glm::length(x) < 1e-6f) x = glm::cross(std::abs(z.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), z);
  x = glm::normalize(x);
  const glm::vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

// ---------------------------------------------------------------- Transform
glm::mat4 Transform::localToWorldMatrix() const {
  // Reads right to left: scale, then rotate, then translate.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                glm::scale(glm::mat4(1.0f), localScale);
  return parent_ ? parent_->localToWorldMatrix() * m : m;
}

glm::vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(const glm::vec3& world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::SetRotation(const glm::quat& world) {
  // World rotation is parent * local, so the parent's inverse has to go on the left.
  localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

// A per-axis product up the chain that takes no account of rotations: a local 3 under a parent's 2
// gives 6 on that axis.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }
glm::vec3 Transform::eulerAngles() const { return EulerFromQuat(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(QuatFromEuler(d)); }
glm::vec3 Transform::localEulerAngles() const { return EulerFromQuat(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { localRotation = QuatFromEuler(d); }
void Transform::Rotate(const glm::vec3& e) { localRotation = localRotation * QuatFromEuler(e); }

void Transform::Rotate(const glm::vec3& axis, float degrees, Space relativeTo) {
  // A zero axis has no direction to normalize, so the call leaves the rotation untouched.
  if (glm::length(axis) < 1e-12f) return;
  const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  // Normalizing stops rounding error from building up over many small turns.
  if (relativeTo == Space::Self)
    localRotation = glm::normalize(localRotation * q);
  else
    SetRotation(glm::normalize(q * rotation()));
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  if (glm::length(axis) < 1e-12f) return;
  const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // Swings the offset from the point, then turns the object by the same amount. About the origin,
  // 90 degrees around y takes (1, 0, 0) to (0, 0, -1).
  SetPosition(point + q * (position() - point));
  SetRotation(glm::normalize(q * rotation()));
}

void Transform::SetUp(const glm::vec3& direction) {
  if (glm::length(direction) < 1e-12f) return;
  SetRotation(FromToRotation(glm::vec3(0, 1, 0), direction));
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
  const glm::vec3 d = worldPoint - position();
  if (glm::length(d) < 1e-12f) return;
  SetRotation(LookRotation(d, worldUp));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  // Scale, turn and move into the parent's space, then on up: the same as the matrix product
  // of the chain, without building matrices (the physics step does this for every collider).
  const glm::vec3 inParent = localPosition + localRotation * (localScale * local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& v = parent_->children_;
  return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  // Removing comes first, so `index` is the final place among the siblings: moving A to 1 in A, B,
  // C leaves B, C and then gives B, A, C. A set parent_ implies that this transform is in that
  // parent's list, which the erase relies on.
  v.erase(std::find(v.begin(), v.end(), this));
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
}

// Any index beyond the end is clamped to it, so a huge one means last.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // The active state and world pose depend on the old parent, so they must be read before the link
  // changes.
  const bool wasActive = owner_->activeInHierarchy();
  const glm::vec3 wp = position();
  const glm::quat wr = rotation();
  const glm::vec3 ws = lossyScale();
  if (parent_) {
    auto& v = parent_->children_;
    v.erase(std::find(v.begin(), v.end(), this));
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // After the move, so nothing cached from the old parent is read again.
  owner_->world().StructureChanged();
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Divides out the new parent's scale: a world scale of 6 under a parent scaled by 2 becomes a
    // local 3. An axis the parent flattens to 0 gets 0 instead of a division by zero.
    localScale = glm::vec3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
  }
  const bool nowActive = owner_->activeInHierarchy();
  // Callbacks run last, when the links and pose are settled. Moving an active object under an
  // inactive parent disables its subtree; a move between two active parents runs none.
  if (wasActive != nowActive) owner_->PropagateActivation(nowActive);
}

// Looks at direct children only, inactive ones included, and returns the first match in sibling
// order.
Transform* Transform::Find(const std::string& name) const {
  for (Transform* c : children_)
    if (c->owner_->name() == name) return c;
  return nullptr;
}

// ---------------------------------------------------------------- Component
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyQueued_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  gameObject_->world().StructureChanged();
  // On an inactive object only the flag is recorded; PropagateActivation reads it when the object
  // becomes active.
  if (!gameObject_->activeInHierarchy() || destroyQueued_) return;
  if (on && !enabledCalled_) {
    // Enabled from inside another component's OnEnable while its object is still waking up:
    // Awake must come first, so OnEnable never reads fields Awake has not set yet.
    if (!awoken_) {
      awoken_ = true;
      World::Guard("Awake", [&] { Awake(); });
      // Awake is free to disable or destroy this component, deactivate its object or cause
      // OnEnable to run, so everything is checked again.
      if (!enabled_ || enabledCalled_ || destroyQueued_ || !gameObject_->activeInHierarchy()) return;
    }
    // Set before the callback, so that an OnEnable which disables its own component still gets the
    // matching OnDisable.
    enabledCalled_ = true;
    World::Guard("OnEnable", [&] { OnEnable(); });
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    World::Guard("OnDisable", [&] { OnDisable(); });
  }
}

RoutineHandle Component::StartRoutine(Routine r) { return world().routines().Start(*this, std::move(r)); }
void Component::StopRoutine(RoutineHandle& h) { h.Stop(); }
void Component::StopAllRoutines() { world().routines().StopOwnedBy(this); }

// ---------------------------------------------------------------- GameObject
GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(this) {}

// Marks the object dead before its members go, so its token already reads null while the
// components are being destroyed.
GameObject::~GameObject() { MarkDead(); }

void GameObject::RefreshHierarchyState() const {
  const uint64_t version = world_->structureVersion();
  // Also ends the climb early: the recursion stops at the first ancestor already worked out for
  // this version, so siblings share one walk.
  if (hierarchyVersion_ == version) return;
  bool active = activeSelf_;
  bool queued = destroyQueued_ || dying_;
  if (const Transform* p = transform_.parent()) {
    const GameObject* parent = p->gameObject();
    parent->RefreshHierarchyState();
    active = active && parent->cachedActive_;
    queued = queued || parent->cachedQueued_;
  }
  cachedActive_ = active;
  cachedQueued_ = queued;
  hierarchyVersion_ = version;
}

bool GameObject::activeInHierarchy() const {
  RefreshHierarchyState();
  return cachedActive_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  frameCalls_ |= raw->frameCalls_;
  // Stored before Awake runs, so GetComponent already finds it there. `raw` stays valid as the
  // list grows because the list holds pointers, not the components themselves.
  components_.push_back(std::move(c));
  world_->StructureChanged();
  // On an inactive object Awake is put off until PropagateActivation first reaches the component.
  if (activeInHierarchy() && !destroyQueued()) {
    raw->awoken_ = true;
    World::Guard("Awake", [&] { raw->Awake(); });
    if (raw->enabled_ && !raw->destroyQueued_ && activeInHierarchy()) {
      raw->enabledCalled_ = true;
      World::Guard("OnEnable", [&] { raw->OnEnable(); });
    }
  }
}

void GameObject::SetActive(bool on) {
  if (on == activeSelf_) return;
  // Compares the effective state, not the flag: switching a child on under an inactive parent is
  // false before and after, so no callbacks run.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = on;
  world_->StructureChanged();
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) PropagateActivation(nowActive);
}

bool GameObject::destroyQueued() const {
  RefreshHierarchyState();
  return cachedQueued_;
}

bool GameObject::LiveAndActive() const {
  RefreshHierarchyState();
  return cachedActive_ && !cachedQueued_;
}

// Visits this object's components, then its children, so a parent's callbacks come before those of
// its descendants.
void GameObject::PropagateActivation(bool nowActive) {
  if (destroyQueued()) return;
  if (!nowActive) world_->Deactivating(*this);
  // Copy: callbacks may add components or children.
  std::vector<Component*> comps;
  for (auto& c : components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->destroyQueued_) continue;
    if (nowActive) {
      if (!c->awoken_) {
        c->awoken_ = true;
        World::Guard("Awake", [&] { c->Awake(); });
      }
      // Awake or an earlier component's callback may have switched the object off again or already
      // enabled this component.
      if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy()) {
        c->enabledCalled_ = true;
        World::Guard("OnEnable", [&] { c->OnEnable(); });
      }
    } else if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      World::Guard("OnDisable", [&] { c->OnDisable(); });
    }
  }
  // Taken after the component callbacks, so children they added are visited too; the per-component
  // flags stop a second Awake or OnEnable. Children switched off themselves are skipped, since
  // their subtrees were inactive before and remain so.
  std::vector<Transform*> kids = transform_.children();
  for (Transform* k : kids)
    if (k->gameObject()->activeSelf_) k->gameObject()->PropagateActivation(nowActive);
}

}  // namespace engine
