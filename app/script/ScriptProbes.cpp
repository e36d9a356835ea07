/*
 * Keeps probes and actions in two separate sorted maps, filled through one shared Register and
 * listed through one shared Names. A probe and an action may therefore carry the same name.
 * Lookups report an unknown name by returning false; only registration throws.
 */
#include "app/script/ScriptProbes.h"

#include <stdexcept>

namespace app {

namespace {

template <class Map, class Fn>
void Register(Map& map, const char* what, const std::string& name, Fn fn) {
  if (name.empty() || !fn) throw std::invalid_argument(std::string("script ") + what + " needs a name and a function");
  // emplace leaves an existing entry alone, so after the throw the first registration still
  // stands.
  if (!map.emplace(name, std::move(fn)).second)
    throw std::logic_error(std::string("script ") + what + " '" + name + "' is registered twice");
}

template <class Map>
std::vector<std::string> Names(const Map& map) {
  std::vector<std::string> out;
  out.reserve(map.size());
  for (const auto& entry : map) out.push_back(entry.first);
  return out;
}

}  // namespace

void ScriptProbes::Add(const std::string& name, Probe p) { Register(probes_, "probe", name, std::move(p)); }

void ScriptProbes::AddAction(const std::string& name, Action a) { Register(actions_, "action", name, std::move(a)); }

// A full match wins over a prefix match. On false, `out` is left as it was.
bool ScriptProbes::Read(engine::World& w, const std::string& key, std::string& out) const {
  if (auto it = probes_.find(key); it != probes_.end()) {
    out = it->second(w, "");
    return true;
  }
  // Only the first dot splits the key: "object.A.B" asks the probe "object." with "A.B". A prefix
  // name with a second dot inside it would never be found this way.
  const auto dot = key.find('.');
  if (dot != std::string::npos) {
    if (auto it = probes_.find(key.substr(0, dot + 1)); it != probes_.end()) {
      out = it->second(w, key.substr(dot + 1));
      return true;
    }
  }
  return false;
}

bool ScriptProbes::RunAction(engine::World& w, const std::string& name) const {
  auto it = actions_.find(name);
  if (it == actions_.end()) return false;
  it->second(w);
  return true;
}

std::vector<std::string> ScriptProbes::ProbeNames() const { return Names(probes_); }
std::vector<std::string> ScriptProbes::ActionNames() const { return Names(actions_); }

}  // namespace app
