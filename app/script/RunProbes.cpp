/*
 * Gives scripts a read-only view of the running World and the saved preferences: scene, frame
 * number, objects, labels, buttons and stored values. Names ending in a dot are prefixes, and what
 * follows is the object's name or the store's key. Objects are searched by name at each question,
 * and no actions are added.
 */
#include "app/script/RunProbes.h"

#include <string>

#include "app/script/ScriptProbes.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace app::script {

namespace {

// The first living object of that name decides, even if it is inactive and a later namesake is
// active.
std::string ObjectState(engine::World& w, const std::string& name) {
  for (auto& go : w.objects())
    if (go->name() == name && !go->IsDestroyed()) return go->activeInHierarchy() ? "active" : "inactive";
  return "missing";
}

// Unlike ObjectState, goes on past a namesake that has no label. An empty label gives empty text,
// which differs from "missing".
std::string LabelText(engine::World& w, const std::string& name) {
  for (auto& go : w.objects())
    if (go->name() == name && !go->IsDestroyed())
      if (auto* l = go->GetComponent<engine::Label>()) return l->text;
  return "missing";
}

std::string StoreValue(const std::string& key) {
  auto& s = engine::PrefsStore::Instance();
  // The kind is asked first because reading goes through a separate getter per type. A key that is
  // not stored answers "none", not a default such as 0.
  auto kind = s.KindOf(key);
  if (!kind) return "none";
  switch (*kind) {
    case engine::PrefsStore::Kind::Int:
      return std::to_string(s.GetInt(key));
    case engine::PrefsStore::Kind::Float:
      // to_string writes six decimals, so a script must expect "0.500000" for a stored 0.5.
      return std::to_string(s.GetFloat(key));
    case engine::PrefsStore::Kind::String:
      return s.GetString(key);
  }
  return "none";
}

// "on" while a press would reach the named button (shown on screen and interactable), "off"
// while it is there but would not answer, "missing" without one.
std::string ButtonState(engine::World& w, const std::string& name) {
  engine::Button* b = engine::UiSystem::FindButton(w, name);
  if (!b || b->gameObject()->IsDestroyed()) return "missing";
  // An active button still counts as not shown when no screen centre can be found for it.
  const bool shown = b->gameObject()->activeInHierarchy() && engine::UiSystem::ScreenCenterOf(*b->gameObject());
  return shown && b->IsInteractable() ? "on" : "off";
}

}  // namespace

void AddRunProbes(engine::World&, ScriptProbes& probes) {
  probes.Add("scene", [](engine::World& w, const std::string&) { return w.activeSceneName(); });
  probes.Add("frame", [](engine::World& w, const std::string&) { return std::to_string(w.time.frameCount); });
  probes.Add("object.", [](engine::World& w, const std::string& name) { return ObjectState(w, name); });
  probes.Add("label.", [](engine::World& w, const std::string& name) { return LabelText(w, name); });
  probes.Add("button.", [](engine::World& w, const std::string& name) { return ButtonState(w, name); });
  probes.Add("store.", [](engine::World&, const std::string& key) { return StoreValue(key); });
}

}  // namespace app::script
