// What the game reads back from the preferences store: kinds kept apart, keys removed, and the
// same answers after the file is reopened.
#include <gtest/gtest.h>

#include "engine/PrefsStore.h"
#include "tests/engine/TempDir.h"

using engine::PrefsStore;

namespace {

// One key with the answer expected from each getter. A kind of nullopt means the key must not
// exist at all.
struct Read {
  std::string key;
  int asInt;
  float asFloat;
  std::string asString;
  std::optional<PrefsStore::Kind> kind;
};

// The fallbacks -1, -1.0 and "none" differ from every value the table stores, so a fallback can't
// pass for a stored value.
void ExpectReads(const PrefsStore& s, const std::vector<Read>& reads, const char* when) {
  for (const auto& r : reads) {
    SCOPED_TRACE(std::string(when) + ", key " + r.key);
    EXPECT_EQ(s.GetInt(r.key, -1), r.asInt);
    EXPECT_EQ(s.GetFloat(r.key, -1.0f), r.asFloat);
    EXPECT_EQ(s.GetString(r.key, "none"), r.asString);
    EXPECT_EQ(s.KindOf(r.key), r.kind);
    EXPECT_EQ(s.HasKey(r.key), r.kind.has_value());
  }
}

}  // namespace

TEST(PrefsStoreValues, EachKeyHoldsOneKindAndOtherKindsReadAsTheDefault) {
  testing_support::TempDir dir;
  const auto file = dir / "prefs.db";
  using K = PrefsStore::Kind;
  // The same table is checked twice, before saving and after reopening, so pending and stored
  // values must read alike.
  const std::vector<Read> reads = {
      {"coins", 1250, -1.0f, "none", K::Int},
      {"volume", -1, 0.75f, "none", K::Float},
      {"player", -1, -1.0f, "Ada \xc3\xa9", K::String},
      {"emptyText", -1, -1.0f, "", K::String},
      {"retyped", -1, 3.5f, "none", K::Float},  // was an int, then written as a float
      {"negative", -7, -1.0f, "none", K::Int},
      {"absent", -1, -1.0f, "none", std::nullopt},
  };
  {
    PrefsStore s(file);
    s.SetInt("coins", 1250);
    s.SetFloat("volume", 0.75f);
    s.SetString("player", "Ada \xc3\xa9");
    // An empty string is still a value: the key exists and reads as "", not as the fallback.
    s.SetString("emptyText", "");
    s.SetInt("retyped", 3);
    // The later write replaces the kind along with the value, so GetInt must give -1 rather than
    // the old 3.
    s.SetFloat("retyped", 3.5f);
    s.SetInt("negative", -7);
    ExpectReads(s, reads, "before saving");
    s.Save();
  }
  PrefsStore reopened(file);
  ExpectReads(reopened, reads, "after reopening");
}

TEST(PrefsStoreValues, DeletedKeysStayDeletedAfterReopening) {
  testing_support::TempDir dir;
  const auto file = dir / "prefs.db";
  {
    PrefsStore s(file);
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.SetString("c", "three");
    s.Save();
    // Key b is already saved by now, so the delete has to reach the stored copy as well as the one
    // in memory.
    s.DeleteKey("b");
    s.DeleteKey("never-set");
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_EQ(s.GetInt("b", 9), 9);
    s.Save();
  }
  {
    PrefsStore s(file);
    EXPECT_TRUE(s.HasKey("a"));
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_TRUE(s.HasKey("c"));
    // DeleteAll then a write in the same frame: only the new write survives.
    s.DeleteAll();
    // DeleteAll shows in reads at once, before any save.
    EXPECT_FALSE(s.HasKey("a"));
    s.SetInt("fresh", 5);
    s.Save();
  }
  PrefsStore s(file);
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_FALSE(s.HasKey("c"));
  EXPECT_EQ(s.GetInt("fresh"), 5);
}

TEST(PrefsStoreValues, MemoryOnlyStoreKeepsValuesWithoutAFile) {
  PrefsStore s;
  EXPECT_TRUE(s.path().empty());
  s.SetInt("a", 4);
  // With no file behind it, a commit of changed values still reports success.
  EXPECT_TRUE(s.CommitIfDirty());
  EXPECT_EQ(s.GetInt("a"), 4);
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("a"));
}

TEST(PrefsStoreValues, InstanceIsAMemoryStoreUntilOneIsSet) {
  PrefsStore::SetInstance(nullptr);
  EXPECT_TRUE(PrefsStore::Instance().path().empty());
  PrefsStore::Instance().SetInt("x", 1);
  EXPECT_EQ(PrefsStore::Instance().GetInt("x"), 1);

  testing_support::TempDir dir;
  auto store = std::make_unique<PrefsStore>(dir / "prefs.db");
  // Taken before the move, which empties the unique_ptr, so the address can be compared
  // afterwards.
  PrefsStore* raw = store.get();
  PrefsStore::SetInstance(std::move(store));
  EXPECT_EQ(&PrefsStore::Instance(), raw);
  // x was written to the earlier memory store, and values don't carry over when the instance is
  // replaced.
  EXPECT_FALSE(PrefsStore::Instance().HasKey("x"));

  PrefsStore::SetInstance(nullptr);
  EXPECT_TRUE(PrefsStore::Instance().path().empty());
  // Going back to null gives an empty memory store, not the first one with its x.
  EXPECT_FALSE(PrefsStore::Instance().HasKey("x"));
  PrefsStore::SetInstance(nullptr);
}
