#pragma once
// Icons rendered from meshes: a module's, a rocket's or a planet's picture on a button, drawn
// from the same generated meshes the world shows. The game registers an IconSource under an id
// (the module's icon id, say); a UI Image that names the id shows it. The renderer (app/) draws
// each source once into a texture and keeps it until the source changes; headless runs have no
// renderer and the image stays a plain quad of its colour. One library per World (Of() adds it),
// alive as long as the World; it runs in no frame phase.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/World.h"
#include "engine/render/Mesh.h"

namespace engine {

struct IconPart {
  std::shared_ptr<Mesh> mesh;
  glm::vec4 color{1.0f};
  glm::vec3 emission{0.0f};
  std::vector<glm::vec4> slotColors;  // per submesh; missing slots take `color`
  glm::mat4 transform{1.0f};          // where the part sits in the icon's model
};

struct IconSource {
  std::vector<IconPart> parts;
  // How the model is turned before it is framed, degrees: z spins it in the picture plane
  // first, y turns it about its own up, then x tilts its top toward the viewer (negative) or away.
  // A little from above and from the side shows depth and keeps an upright model upright.
  glm::vec3 viewEuler{-15.0f, 30.0f, 0.0f};
  float padding = 0.08f;          // share of the icon left empty around the model on each side
  int size = 128;                 // texture side in pixels
  glm::vec4 fallbackColor{1.0f};  // multiplies the image's colour when the icon cannot be drawn
  uint64_t serial = 0;            // set by the library: changes whenever the id is registered again
};

class IconLibrary final : public FrameSystem {
 public:
  static IconLibrary& Of(World& world);
  void RunPhase(World&, FramePhase) override {}

  // Registering an id again replaces its source; the renderer draws the new one.
  void Register(const std::string& id, IconSource source);
  void Remove(const std::string& id);
  const IconSource* Find(const std::string& id) const;
  size_t size() const { return sources_.size(); }

 private:
  std::unordered_map<std::string, IconSource> sources_;
};

}  // namespace engine
