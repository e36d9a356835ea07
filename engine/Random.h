#pragma once
// The game's one seedable random generator. Range(int a, int b) gives [a, b); the float Range and
// Value include both ends.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed) {
    seed_ = seed;
    gen_.seed(seed);
  }
  // The last seed given; effects derive their own generators from it without drawing from this one.
  uint64_t seed() const { return seed_; }

  int Range(int a, int b) {
    if (b <= a) return a;
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(gen_);
  }
  float Range(float a, float b) {
    if (b < a) std::swap(a, b);
    return a + (b - a) * Value();
  }
  // [0, 1], both ends included.
  float Value() {
    constexpr uint64_t kMax = (1ull << 24);
    return static_cast<float>(gen_() % (kMax + 1)) / static_cast<float>(kMax);
  }
  std::mt19937_64& engine() { return gen_; }

 private:
  std::mt19937_64 gen_;
  uint64_t seed_ = 1;
};

}  // namespace engine
