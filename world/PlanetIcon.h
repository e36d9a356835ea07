#pragma once
// A planet's icon ("planet/N" in its record) is its generated body, drawn once by the renderer
// from the icon library; a run without a renderer shows the body's colour. Every widget that
// shows a planet's icon (the altitude gauge, the cash-box rows) registers it the first time it
// names it and sets it as its image's icon, never as a sprite: sprites are the renderer's own
// procedural shapes.
namespace engine {
class Image;
class World;
}  // namespace engine

namespace Quillmark {

struct PlanetData;

// Registers the planet's icon once per world (a second call for the same id does nothing).
void RegisterPlanetIcon(engine::World& w, const PlanetData& planet);
// Registers the icon and shows it on `image`.
void ShowPlanetIcon(engine::World& w, const PlanetData& planet, engine::Image& image);

}  // namespace Quillmark
