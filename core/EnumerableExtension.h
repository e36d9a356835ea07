#pragma once
// Random order and random picks over any sequence, drawn from the game's seeded generator so a
// seed replays the same order. Each call draws afresh: shuffling twice gives two orders.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace Quillmark::Core {

class EnumerableExtension {
 public:
  EnumerableExtension() = delete;

  // Every element, ordered by a random key drawn per element.
  template <class Range>
  static auto Shuffle(const Range& source, engine::Random& random) {
    using T = std::remove_cvref_t<decltype(*std::begin(source))>;
    std::vector<std::pair<uint64_t, T>> keyed;
    for (const auto& item : source) keyed.emplace_back(random.engine()(), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> out;
    out.reserve(keyed.size());
    for (auto& [key, item] : keyed) out.push_back(std::move(item));
    return out;
  }

  // The first `count` of a shuffle: all of them when the source is shorter, none for count <= 0.
  template <class Range>
  static auto PickRandom(const Range& source, int count, engine::Random& random) {
    auto shuffled = Shuffle(source, random);
    const size_t keep = count <= 0 ? 0 : std::min(shuffled.size(), static_cast<size_t>(count));
    shuffled.resize(keep);
    return shuffled;
  }

  // One element. An empty source has none to give: a caller's mistake, so it throws
  // std::logic_error in every build rather than handing back an element that is not there.
  template <class Range>
  static auto PickRandom(const Range& source, engine::Random& random) {
    auto picked = PickRandom(source, 1, random);
    if (picked.empty()) throw std::logic_error("PickRandom of an empty sequence: there is nothing to pick");
    return picked.front();
  }
};

}  // namespace Quillmark::Core
