#pragma once
// One planet of the chain as the data asset holds it: its flight and display parameters, the
// module level cap while the player stands on it, its sky, whether the race is offered there, and
// how its body looks. Plain values, read-only once loaded (assets/planets.json, PlanetsData).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "economy/IdleController.h"

namespace engine {
struct Material;
struct Mesh;
}  // namespace engine

namespace Quillmark {

// Flight and display numbers of a planet.
struct PlanetParameters {
  int collectablePhaseCount = 1;  // rows of boxes of a flight that starts here
  float height = 0.0f;            // world y of the planet when it is the target
  float baseSpeed = 0.0f;         // the player's cruising speed outside the high-score mode
  int lootBoxGiftCount = 0;       // unread
  int lootBoxMaxPiece = 0;        // unread
  std::string planetName;
  std::string planetIcon;  // icon id
  int planetIndex = 0;     // the record's own position in the chain
  int rocketIndex = 0;     // the rocket model that belongs to this planet
  int totalToleranceLevelAmount = 1;

  int CollectablePhaseCount() const { return collectablePhaseCount; }
  float Height() const { return height; }
  float BaseSpeed() const { return baseSpeed; }
  int LootBoxGiftCount() const { return lootBoxGiftCount; }
  int LootBoxMaxPiece() const { return lootBoxMaxPiece; }
  const std::string& PlanetName() const { return planetName; }
  const std::string& PlanetIcon() const { return planetIcon; }
  int PlanetIndex() const { return planetIndex; }
  int RocketIndex() const { return rocketIndex; }
  int TotalToleranceLevelAmount() const { return totalToleranceLevelAmount; }
};

// How the planet template builds the body: colours, a surface pattern, the radius of the surface
// the rocket stands on, and an optional ring.
struct PlanetLook {
  glm::vec4 bodyColor{1.0f};
  glm::vec4 secondColor{1.0f};
  std::string pattern = "plain";  // plain, bands, spots, caps, continents
  float radius = 10.0f;
  bool ring = false;
  glm::vec4 ringColor{1.0f};
};

struct PlanetData {
  std::string name;
  bool isDummy = false;
  // The fillers' body, one generated grey ball shared by every filler record.
  std::shared_ptr<engine::Mesh> dummyMesh;
  std::shared_ptr<engine::Material> dummyMaterial;
  int componentMaxLevel = 2;
  int skybox = 0;  // index into PlanetSkies
  bool isPvpModeEnabled = false;
  PlanetParameters planetParameters;
  PlanetLook look;
  // The planet's idle rocket and cash box; fillers carry none (the idle economy stops at them).
  Economy::IdleController idleParameters;

  bool IsDummy() const { return isDummy; }
  int ComponentMaxLevel() const { return componentMaxLevel; }
  bool IsPvpModeEnabled() const { return isPvpModeEnabled; }
  const PlanetParameters& Parameters() const { return planetParameters; }
};

}  // namespace Quillmark
