/*
 * Builds a planet's icon from the same mesh and colours as its body, and registers it before an
 * image names it.
 */
#include "world/PlanetIcon.h"

#include <string>
#include <utility>

#include "engine/World.h"
#include "engine/render/IconLibrary.h"
#include "engine/ui/Image.h"
#include "world/PlanetBody.h"
#include "world/PlanetData.h"

namespace Quillmark {

void RegisterPlanetIcon(engine::World& w, const PlanetData& planet) {
  const std::string& id = planet.planetParameters.planetIcon;
  engine::IconLibrary& icons = engine::IconLibrary::Of(w);
  // Checked before the mesh is generated, so a repeated call costs only a lookup; an empty id
  // registers nothing.
  if (id.empty() || icons.Find(id)) return;
  engine::IconSource source;
  engine::IconPart body;
  body.mesh = PlanetBody::Mesh(planet.look);
  body.color = planet.look.bodyColor;
  // In slot order: the ball, then the surface pattern PlanetBody::Mesh adds.
  body.slotColors = {planet.look.bodyColor, planet.look.secondColor};
  source.parts.push_back(std::move(body));
  source.viewEuler = {-10.0f, 20.0f, 0.0f};
  source.fallbackColor = planet.look.bodyColor;
  icons.Register(id, std::move(source));
}

void ShowPlanetIcon(engine::World& w, const PlanetData& planet, engine::Image& image) {
  RegisterPlanetIcon(w, planet);
  image.icon = planet.planetParameters.planetIcon;
}

}  // namespace Quillmark
