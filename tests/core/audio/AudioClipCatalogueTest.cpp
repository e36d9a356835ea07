// The catalogue's names are the callers' names, each found once, and gaps fill with silence.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/audio/AudioClipCatalogue.h"

using Quillmark::AudioClipCatalogue;

namespace {

// Each entry of Fields() pairs a name with a member pointer, so c.*f.clip is that slot in this
// instance. Comparing addresses tells two slots apart even when they hold equal clips.
TEST(AudioClipCatalogueTest, EveryNameIsUniqueAndFindsItsOwnSlot) {
  AudioClipCatalogue c;
  std::set<std::string> names;
  for (const auto& f : AudioClipCatalogue::Fields()) {
    EXPECT_TRUE(names.insert(f.name).second) << f.name;
    EXPECT_EQ(c.Find(f.name), &(c.*f.clip)) << f.name;
  }
  // A clip added to or removed from the catalogue changes this count.
  EXPECT_EQ(names.size(), 27u);
  for (const char* looped : {"fly", "highTemp", "progressiveBar"}) EXPECT_TRUE(names.count(looped));
  EXPECT_EQ(c.Find("Merge"), nullptr) << "names are exact";
  EXPECT_EQ(c.Find("music"), nullptr) << "the playlist is not a named clip";
}

// Sets merge alone, so every other named slot is a gap that must be reported and filled, while
// merge keeps the very clip it was given.
TEST(AudioClipCatalogueTest, FillMissingWithSilenceFillsOnlyTheGaps) {
  AudioClipCatalogue c;
  auto merge = engine::AudioClip::FromFloat("merge", std::vector<float>(100, 0.5f));
  c.merge = merge;
  const std::vector<std::string> missing = c.FillMissingWithSilence();
  EXPECT_EQ(missing.size(), AudioClipCatalogue::Fields().size() - 1);
  EXPECT_EQ(c.merge, merge);
  ASSERT_TRUE(c.sell);
  EXPECT_FLOAT_EQ(c.sell->length(), 0.1f);
  for (float s : c.sell->samples()) ASSERT_EQ(s, 0.0f);
  // The first call left no gap, so a second one has nothing to report.
  EXPECT_TRUE(c.FillMissingWithSilence().empty());
}

}  // namespace
