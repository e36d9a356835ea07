#include "engine/World.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Routine.h"

namespace engine {

namespace {
// The worlds with a load waiting for the outermost LoadHold to be released (nearly always the one
// world of the process). A world leaves the list when it is destroyed.
std::vector<World*>& LoadWaiters() {
  static std::vector<World*> waiters;
  return waiters;
}
}  // namespace

void detail::ApplyHeldLoads() { World::ApplyHeldLoads(); }

void detail::ResetLoadHolds() {
  loadHoldDepth = 0;
  loadsWaiting = false;
  LoadWaiters().clear();
}

void LogGuardedException(const char* what, const char* message) { Log().error("exception in {}: {}", what, message); }

World::World(uint64_t seed)
    : random(seed),
      clock_(std::make_shared<SteadyClock>()),
      wallClock_(std::make_shared<SystemWallClock>()),
      routines_(std::make_unique<RoutineScheduler>(*this)) {
  lastClockSeconds_ = clock_->Seconds();
  if (!current_) current_ = this;
}

void World::SetClock(std::shared_ptr<IClock> clock) {
  clock_ = std::move(clock);
  // Real time counts from the new clock's present; what it read before belongs to no frame.
  lastClockSeconds_ = clock_->Seconds();
}

World::~World() {
  // Tear down every object with its callbacks, then the systems. A load asked for by those
  // callbacks has no world left to build in.
  tearingDown_ = true;
  pendingScene_ = -1;
  for (auto& go : objects_)
    if (!go->destroyQueued_) Destroy(go.get());
  FlushDestroys();
  routines_->StopAll();
  objects_.clear();
  std::erase(LoadWaiters(), this);
  if (current_ == this) current_ = nullptr;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto go = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = go.get();
  raw->creationIndex_ = nextCreationIndex_++;
  raw->scene_ = buildingScene_;
  objects_.push_back(std::move(go));
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
    raw->scene_ = parent->gameObject()->scene_;
  }
  return raw;
}

void World::Destroy(GameObject* go) {
  // Only the object itself is marked: what lies under it is taken when the frame ends, so a
  // child moved away before then lives on and one attached meanwhile goes with it.
  if (!go || go->destroyQueued_ || go->dying_) return;
  go->destroyQueued_ = true;
  StructureChanged();
  destroyQueue_.push_back(go);
}

void World::Destroy(Component* c) {
  if (!c || c->destroyQueued_) return;
  componentDestroyQueue_.push_back(c);
  c->destroyQueued_ = true;
  StructureChanged();
}

void World::DontDestroyOnLoad(GameObject* go) {
  // Only roots are kept; a child goes with its parent.
  GameObject* root = go;
  while (root->transform_.parent_) root = root->transform_.parent_->gameObject();
  std::function<void(GameObject*)> mark = [&](GameObject* g) {
    g->scene_ = -1;
    for (Transform* k : g->transform_.children()) mark(k->gameObject());
  };
  mark(root);
}

GameObject* World::Find(const std::string& name) const {
  for (auto& go : objects_)
    if (go->LiveAndActive() && go->name() == name) return go.get();
  return nullptr;
}

void World::SetBuildList(std::vector<SceneBuilder> scenes, std::vector<std::string> names) {
  buildList_ = std::move(scenes);
  sceneNames_ = std::move(names);
}

std::string World::activeSceneName() const {
  if (activeScene_ >= 0 && activeScene_ < static_cast<int>(sceneNames_.size())) return sceneNames_[activeScene_];
  return activeScene_ >= 0 ? "Scene" + std::to_string(activeScene_) : "";
}

void World::LoadScene(int index) {
  if (index < 0 || index >= static_cast<int>(buildList_.size())) {
    Log().error("LoadScene({}): no such scene in the build list ({} scenes)", index, buildList_.size());
    return;
  }
  if (tearingDown_) {
    Log().warn("LoadScene({}) while the world is being torn down: ignored", index);
    return;
  }
  pendingScene_ = index;
  // Inside a frame, a builder or another load (an OnDestroy of the scene going away), the load
  // waits for that to finish; ApplySceneLoad's loop then takes it.
  if (!inFrame_ && !building_ && !loading_) ApplySceneLoad();
}

void World::AddSystem(FramePhase phase, FrameSystem* system) { systems_[static_cast<int>(phase)].push_back(system); }

void World::RunSystems(FramePhase p) {
  for (FrameSystem* s : systems_[static_cast<int>(p)]) Guard("system", [&] { s->RunPhase(*this, p); });
}

void World::Deactivating(GameObject& go) {
  // Routines stop when their object goes inactive (not when a component is only disabled).
  for (auto& c : go.components_) routines_->StopOwnedBy(c.get());
}

void World::RunStarts() {
  // A component waits for its Start only while it is added, enabled or activated: each of those
  // bumps the structure version. With no change since the last pass began, every component that
  // could start has started, and the pass over the whole scene is skipped. The version is taken
  // before the pass, so what a Start adds is looked at next frame.
  if (structureVersion_ == startsCheckedAt_) return;
  startsCheckedAt_ = structureVersion_;
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    GameObject* go = objects_[i].get();
    if (!go->LiveAndActive()) continue;
    for (size_t j = 0; j < go->components_.size(); ++j) {
      Component* c = go->components_[j].get();
      if (!c->started_ && c->enabled_ && !c->destroyQueued_ && go->LiveAndActive()) {
        c->started_ = true;
        Guard("Start", [&] { c->Start(); });
      }
    }
  }
}

void World::ForEachEnabled(void (Component::*cb)(), uint8_t call) {
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    GameObject* go = objects_[i].get();
    if (!(go->frameCalls_ & call) || !go->LiveAndActive()) continue;
    for (size_t j = 0; j < go->components_.size(); ++j) {
      Component* c = go->components_[j].get();
      // Only components that have started; one added this frame starts next frame.
      if ((c->frameCalls_ & call) && c->started_ && c->enabled_ && !c->destroyQueued_ && go->LiveAndActive())
        Guard("Update", [&] { (c->*cb)(); });
    }
  }
}

void World::Tick(double unscaledDt) {
  World* previous = current_;
  current_ = this;
  inFrame_ = true;

  // --- time
  // Game time follows the frame time given, cut at maximumDeltaTime so a stall is not replayed
  // as a burst of game. Real time is the clock, uncut: real-time waits, tweens and delayed calls
  // all read it, so after a stall they agree on how much time has passed.
  const float raw = static_cast<float>(std::min<double>(std::max(unscaledDt, 0.0), time.maximumDeltaTime));
  time.deltaTime = raw * time.timeScale;
  time.time += time.deltaTime;
  const double now = clock_->Seconds();
  const double real = std::max(0.0, now - lastClockSeconds_);
  lastClockSeconds_ = std::max(now, lastClockSeconds_);
  time.unscaledDeltaSeconds = real;
  time.unscaledDeltaTime = static_cast<float>(real);
  time.unscaledTime += real;
  time.realtimeSinceStartup = now;
  time.frameCount += 1;

  // --- input
  input.BeginFrame(screenSize);
  RunSystems(FramePhase::Input);

  RunStarts();

  // --- fixed steps
  fixedAccumulator_ += time.deltaTime;
  const float frameDelta = time.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ + 1e-9 >= time.fixedDeltaTime && steps < 4) {
    fixedAccumulator_ -= time.fixedDeltaTime;
    ++steps;
    time.inFixedStep = true;
    time.deltaTime = time.fixedDeltaTime;
    time.fixedTime += time.fixedDeltaTime;
    ForEachEnabled(&Component::FixedUpdate, kFrameCallFixedUpdate);
    RunSystems(FramePhase::Physics);
    time.inFixedStep = false;
    time.deltaTime = frameDelta;
  }
  if (steps == 4) fixedAccumulator_ = std::min<double>(fixedAccumulator_, time.fixedDeltaTime);

  // --- frame
  ForEachEnabled(&Component::Update, kFrameCallUpdate);
  routines_->ResumeAfterFrame();
  RunSystems(FramePhase::Tweens);
  RunSystems(FramePhase::Animation);
  ForEachEnabled(&Component::LateUpdate, kFrameCallLateUpdate);
  RunSystems(FramePhase::Cameras);
  RunSystems(FramePhase::Render);
  routines_->ResumeEndOfFrame();
  RunSystems(FramePhase::EndOfFrame);
  FlushDestroys();
  inFrame_ = false;
  ApplySceneLoad();
  current_ = previous ? previous : this;
}

void World::NotifyDestroyed(GameObject& go) {
  for (int p = 0; p < static_cast<int>(FramePhase::Count); ++p)
    for (FrameSystem* s : systems_[p]) s->OnObjectDestroyed(go);
}

void World::FlushDestroys() {
  // Components first (their objects live on), then whole objects. Callbacks may queue more.
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps) {
      GameObject* go = c->gameObject_;
      if (go->destroyQueued()) continue;  // goes with its object below
      routines_->StopOwnedBy(c);
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Guard("OnDisable", [&] { c->OnDisable(); });
      }
      if (c->awoken_) Guard("OnDestroy", [&] { c->OnDestroy(); });
      auto& v = go->components_;
      auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; });
      if (it != v.end()) v.erase(it);
      go->frameCalls_ = 0;
      for (auto& left : v) go->frameCalls_ |= left->frameCalls_;
      StructureChanged();
    }
    // The hierarchy as it stands now decides what goes: each destroyed object and everything
    // under it, parents before children.
    auto roots = std::move(destroyQueue_);
    destroyQueue_.clear();
    std::vector<GameObject*> gos;
    for (GameObject* go : roots)
      if (!go->dying_) {
        go->dying_ = true;
        gos.push_back(go);
      }
    for (size_t i = 0; i < gos.size(); ++i)
      for (Transform* k : gos[i]->transform_.children())
        if (GameObject* child = k->gameObject(); !child->dying_) {
          child->dying_ = true;
          gos.push_back(child);
        }
    if (!gos.empty()) StructureChanged();  // they count as queued from here on
    for (GameObject* go : gos) {
      for (auto& c : go->components_) {
        routines_->StopOwnedBy(c.get());
        if (c->enabledCalled_) {
          c->enabledCalled_ = false;
          Guard("OnDisable", [&] { c->OnDisable(); });
        }
      }
      for (auto& c : go->components_)
        if (c->awoken_ && !c->destroyedCallbacksRun_) {
          c->destroyedCallbacksRun_ = true;
          Guard("OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    for (GameObject* go : gos) DestroyNow(go);
  }
}

void World::DestroyNow(GameObject* go) {
  StructureChanged();
  NotifyDestroyed(*go);
  Transform& t = go->transform_;
  if (t.parent_) {
    auto& v = t.parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), &t), v.end());
    t.parent_ = nullptr;
  }
  // Children taken with us are on their way out too. One attached by a callback of this flush
  // is under us now, so it follows in the next round, keeping its world pose meanwhile.
  const std::vector<Transform*> kids = t.children_;
  for (Transform* k : kids) {
    if (!k->gameObject()->dying_) {
      const glm::vec3 p = k->position();
      const glm::quat r = k->rotation();
      const glm::vec3 sc = k->lossyScale();
      k->localPosition = p;
      k->localRotation = r;
      k->localScale = sc;
      Destroy(k->gameObject());
    }
    k->parent_ = nullptr;
  }
  t.children_.clear();
  for (auto& c : go->components_) c->MarkDead();
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == go; });
  if (it != objects_.end()) objects_.erase(it);
  StructureChanged();  // the children above were let go of after the first bump
}

void World::ApplySceneLoad() {
  // A builder may ask for the next scene (the boot scene loads the first level), and so may a
  // callback of the scene being unloaded: such a load waits until the current one is done and is
  // applied by this loop, so only one scene is ever built at a time.
  if (loading_ || building_ || tearingDown_ || pendingScene_ < 0) return;
  // An event raise (or another hold) may be walking handlers of the scene this load destroys: the
  // load waits until the outermost hold is released.
  if (LoadHold::Held()) {
    auto& waiters = LoadWaiters();
    if (std::find(waiters.begin(), waiters.end(), this) == waiters.end()) waiters.push_back(this);
    detail::loadsWaiting = true;
    return;
  }
  loading_ = true;
  while (pendingScene_ >= 0) {
    const int index = pendingScene_;
    pendingScene_ = -1;
    UnloadScene();
    BuildScene(index);
  }
  loading_ = false;
}

void World::ApplyHeldLoads() {
  // Taken out of the list first: the builders run here may raise events and so take and release
  // holds of their own.
  detail::loadsWaiting = false;
  std::vector<World*> waiting;
  waiting.swap(LoadWaiters());
  // A world still inside a frame, a build or a load applies it itself when that ends.
  for (World* w : waiting)
    if (!w->inFrame_) w->ApplySceneLoad();
}

void World::UnloadScene() {
  // Objects made by the callbacks of an unload (an OnDestroy spawning an effect) belong to the
  // scene going away and go with it. A scene that keeps spawning is cut off after a few rounds.
  constexpr int kRounds = 8;
  for (int round = 0; round < kRounds; ++round) {
    bool any = false;
    for (auto& go : objects_)
      if (go->scene_ != -1 && !go->transform_.parent_ && !go->destroyQueued()) {
        Destroy(go.get());
        any = true;
      }
    if (!any) return;
    FlushDestroys();
  }
  Log().error("scene unload: objects were still being created after {} rounds of destroys; they stay", kRounds);
}

void World::BuildScene(int index) {
  activeScene_ = index;
  buildingScene_ = index;
  World* previous = current_;
  current_ = this;
  building_ = true;
  Guard("scene builder", [&] { buildList_[index](*this); });
  building_ = false;
  current_ = previous ? previous : this;
  buildingScene_ = index;
}

}  // namespace engine
