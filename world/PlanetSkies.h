#pragma once
// The planets' skies (assets/skies.json): each look is six procedural faces, a tint, an exposure
// and a rotation, held as a sky the planet manager copies from (a planet record names its look by
// index). Loaded once at start and shared read-only by every scene; the looks are never attached to
// a scene object, only copied onto the scene's working skies.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Looks.h"

namespace engine {
class DataFile;
}

namespace Quillmark {

class PlanetSkies {
 public:
  static constexpr const char* kFileName = "skies.json";
  // Enough looks that neighbouring planets can always differ.
  static constexpr int kMinLooks = 6;

  std::vector<std::string> names;
  std::vector<std::shared_ptr<const engine::Sky>> looks;

  int Count() const { return static_cast<int>(looks.size()); }
  // The look of an index, or null outside the list.
  const engine::Sky* At(int index) const;

  static std::shared_ptr<PlanetSkies> Load(engine::DataFile& file);
};

}  // namespace Quillmark
