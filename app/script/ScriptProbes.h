#pragma once
// What a script can read (`expect KEY VALUE`) and do (`call NAME`) of the game. A probe is a
// named value: one registered as "scene" answers the key "scene"; one whose name ends with '.'
// answers every key that starts with it and gets the rest as its argument ("label." answers
// "label.Title" with "Title"). An action runs by its exact name. Each area of the game registers
// its own from a file of its own in app/script/ (ScriptHooks.h lists them). Registering a name
// twice, or an empty function, is a programming error and throws: two areas must never silently
// take each other's place. Owned by the run (Game); the functions it holds outlive no World they
// read, since every one takes the World as an argument.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

class ScriptProbes {
 public:
  using Probe = std::function<std::string(engine::World&, const std::string& arg)>;
  using Action = std::function<void(engine::World&)>;

  void Add(const std::string& name, Probe p);
  void AddAction(const std::string& name, Action a);

  // False when no probe answers `key`.
  bool Read(engine::World& w, const std::string& key, std::string& out) const;
  // False when no action has that name.
  bool RunAction(engine::World& w, const std::string& name) const;

  // The registered names, sorted (for the docs check and error messages).
  std::vector<std::string> ProbeNames() const;
  std::vector<std::string> ActionNames() const;

 private:
  std::map<std::string, Probe> probes_;
  std::map<std::string, Action> actions_;
};

}  // namespace app
