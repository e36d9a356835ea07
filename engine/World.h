#pragma once
// The World runs frames: it owns every scene object, the time, the random generator, input, the
// scene build list and the per-phase systems (physics, tweens, UI, audio, the store...). Frame
// order: input -> fixed steps (FixedUpdate, physics, triggers; at most 4 a frame) -> Update ->
// routines resumed after a frame -> tweens and delayed calls -> animators and particles ->
// LateUpdate -> cameras -> render -> end-of-frame routines -> end-of-frame systems (store commit)
// -> deferred destroys -> a requested scene load.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/LoadHold.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace engine {

class RoutineScheduler;

enum class FramePhase {
  Input,       // after the pointer and keys are latched: UI hit testing
  Physics,     // once per fixed step, after FixedUpdate: physics and triggers
  Tweens,      // tweens and delayed calls
  Animation,   // animators, particles
  Cameras,     // after LateUpdate: camera rigs
  Render,      // drawing
  EndOfFrame,  // after end-of-frame routines: store commit
  Count
};

// A per-phase service. Systems are kept in the World for its whole life.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void RunPhase(World& world, FramePhase phase) = 0;
  // Called when a scene object is about to be destroyed, so systems drop what they hold for it.
  virtual void OnObjectDestroyed(GameObject&) {}
};

using SceneBuilder = std::function<void(World&)>;
using Template = std::function<GameObject*(World&, Transform* parent)>;

class World {
 public:
  explicit World(uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- objects ---
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  GameObject* Instantiate(const Template& t, Transform* parent = nullptr) { return t(*this, parent); }
  // Deferred to the end of the frame: OnDisable then OnDestroy, for the object and whatever is
  // under it when the frame ends (a child moved away before then lives on).
  void Destroy(GameObject* go);
  void Destroy(Component* c);
  // Keep-alive objects survive scene loads.
  void DontDestroyOnLoad(GameObject* go);
  GameObject* Find(const std::string& name) const;  // first active root-or-child with that name
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& go : objects_)
      if (includeInactive ? !go->destroyQueued() : go->LiveAndActive())
        if (auto* t = go->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& go : objects_)
      if (includeInactive ? !go->destroyQueued() : go->LiveAndActive())
        for (auto& c : go->components())
          if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // --- scenes ---
  void SetBuildList(std::vector<SceneBuilder> scenes, std::vector<std::string> names = {});
  int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
  // Takes effect at the end of the current frame (or at once when no frame is running). Asked
  // for while a scene is being built or unloaded, it takes effect once that load is done: one
  // scene is built at a time. Asked for while a LoadHold is held (an event raise is walking its
  // handlers, which may belong to the scene), it takes effect when the outermost hold is released.
  // Ignored while the world is being torn down.
  void LoadScene(int index);
  int activeSceneIndex() const { return activeScene_; }
  std::string activeSceneName() const;
  bool sceneLoadPending() const { return pendingScene_ >= 0; }

  // --- frames ---
  // Runs one frame. unscaledDt is the frame time game time advances by (1/30 s headless, cut at
  // time.maximumDeltaTime); real time comes from the clock.
  void Tick(double unscaledDt);
  bool inFrame() const { return inFrame_; }

  Time time;
  Random random;
  Input input;
  void SetClock(std::shared_ptr<IClock> clock);
  IClock& clock() const { return *clock_; }
  void SetWallClock(std::shared_ptr<IWallClock> clock) { wallClock_ = std::move(clock); }
  IWallClock& wallClock() const { return *wallClock_; }

  // Screen size in pixels (the window, or the headless virtual screen).
  glm::ivec2 screenSize{540, 960};

  void AddSystem(FramePhase phase, FrameSystem* system);  // not owned
  template <class T, class... Args>
  T& AddOwnedSystem(std::initializer_list<FramePhase> phases, Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    for (auto p : phases) AddSystem(p, &ref);
    ownedSystems_.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : ownedSystems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  RoutineScheduler& routines() { return *routines_; }

  // Bumped whenever components are added or removed, enabled or disabled, objects activated,
  // deactivated, reparented or destroyed, always after the change itself: what is worked out from
  // the hierarchy (a collider's rigid body, an object's active state, its UI parts) can be kept
  // until it changes.
  uint64_t structureVersion() const { return structureVersion_; }
  void StructureChanged() { ++structureVersion_; }

  // The world of the frame being run; for code that has no object at hand (static managers).
  static World* Current() { return current_; }
  static void SetCurrent(World* w) { current_ = w; }

  // Runs a callback, logging and swallowing an exception so one faulty component cannot stop
  // the frame.
  template <class F>
  static void Guard(const char* what, F&& f);

 private:
  friend class GameObject;
  friend class Component;
  friend void detail::ApplyHeldLoads();
  void RunStarts();
  // Runs `cb` on every started, enabled component of a live object whose class overrides `call`.
  void ForEachEnabled(void (Component::*cb)(), uint8_t call);
  void FlushDestroys();
  void DestroyNow(GameObject* go);
  void ApplySceneLoad();
  static void ApplyHeldLoads();
  void UnloadScene();
  void BuildScene(int index);
  void RunSystems(FramePhase p);
  void Deactivating(GameObject& go);
  void NotifyDestroyed(GameObject& go);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<SceneBuilder> buildList_;
  std::vector<std::string> sceneNames_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  int buildingScene_ = 0;
  uint64_t nextCreationIndex_ = 0;
  uint64_t structureVersion_ = 1;
  uint64_t startsCheckedAt_ = 0;  // the structure version the last pass of starts began at
  double fixedAccumulator_ = 0.0;
  double lastClockSeconds_ = 0.0;  // the clock at the last frame (or when it was set)
  bool inFrame_ = false;
  bool building_ = false;     // a scene builder is running
  bool loading_ = false;      // ApplySceneLoad is unloading or building
  bool tearingDown_ = false;  // the destructor runs
  std::shared_ptr<IClock> clock_;
  std::shared_ptr<IWallClock> wallClock_;
  std::vector<FrameSystem*> systems_[static_cast<int>(FramePhase::Count)];
  std::vector<std::unique_ptr<FrameSystem>> ownedSystems_;
  std::unique_ptr<RoutineScheduler> routines_;
  static inline World* current_ = nullptr;
};

void LogGuardedException(const char* what, const char* message);

template <class F>
void World::Guard(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    LogGuardedException(what, e.what());
  } catch (...) {
    LogGuardedException(what, "unknown exception");
  }
}

}  // namespace engine
