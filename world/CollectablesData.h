#pragma once
// The box rows' tuned numbers (collectables.json): how wide a row stands seen from the rocket,
// how many boxes it holds, how often a VIP box is offered, how closely the rocket must head at a
// box for its arrow to turn green, and how strong the high-score pickups are. Loaded once at
// start by the one asset loader; the spawner copies them when the scene is built.
namespace engine {
class DataFile;
}

namespace Quillmark {

struct CollectablesData {
  static constexpr const char* kFileName = "collectables.json";
  static constexpr int kPoolSize = 6;  // slots and arrows made once per scene
  static constexpr int kMinCount = 2;  // a row of one has no spacing (divides by count - 1)

  float angleOffsetFromRocket = 20.0f;  // degrees: half the row's width seen from the rocket
  int collectableCount = 5;             // boxes per row, 2..6
  int vipSpawnRatio = 3;                // a VIP box every this many launches, never 0
  float toleranceAngle = 6.0f;          // degrees: the arrow is green inside this
  float collectableImpactMulti = 0.3f;  // extra fuel: share of the tank; hyper jump: length / 100

  // Reads the file and reports each value out of range on its field: a count outside 2..6
  // (one box divides its row by zero, more than the pool has no slot), a VIP ratio of 0 or less
  // (a remainder by zero), an offset outside (0, 67.5) (half the heading plus the offset nears
  // 90 degrees, where the row's end runs off to infinity), a negative tolerance or impact.
  static CollectablesData Load(engine::DataFile& file);
};

}  // namespace Quillmark
