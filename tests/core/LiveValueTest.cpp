/*
 * Checks values that broadcast each assignment to their listeners and, when persistable, load from
 * and write to the preferences store. An assignment travels from the value to the registered text
 * setters, and from each setter to a text element on the same object, where the recording text
 * notes what was drawn. Values are named and typed before OnEnable, since that is when a
 * persistable one looks up its name in the store. The last test runs the shipped library through
 * the same steps and compares its names with the declared save keys and the save format document.
 */
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/BaseValueTextSetter.h"
#include "core/LiveValueLibrary.h"
#include "core/SaveManager.h"
#include "engine/DataAsset.h"

using namespace Quillmark::Core;

namespace {

// A text element that records what it was given, and may act when it is.
struct RecordingText : engine::Component, ITextTarget {
  // Shared by all labels of a test, so it shows the order in which they were drawn, as
  // "name:text".
  std::vector<std::string>* log = nullptr;
  std::string text;
  // Runs inside SetValue, so it can change the listeners while a broadcast is still under way.
  std::function<void()> onSet;
  void SetValue(const std::string& s) override {
    text = s;
    if (log) log->push_back(gameObject()->name() + ":" + s);
    if (onSet) onSet();
  }
};

class LiveValues : public GameFixture {
 protected:
  // A label object with a recording text and a setter on `value`, enabled once set up.
  template <class Setter, class Value>
  Setter* Label(const std::string& name, Value& value, const std::string& prefix = "",
                const std::string& postfix = "") {
    auto* go = world.CreateObject(name);
    // The setter draws as soon as it is enabled, so the value, prefix and postfix have to be in
    // place first. Activating "first" with "$" and "!" gives "first:$0!" at once.
    go->SetActive(false);
    auto* text = go->AddComponent<RecordingText>();
    text->log = &drawn;
    auto* setter = go->AddComponent<Setter>();
    setter->variable = &value;
    setter->prefix = prefix;
    setter->postfix = postfix;
    go->SetActive(true);
    return setter;
  }
  static RecordingText* TextOf(engine::Component* c) { return c->GetComponent<RecordingText>(); }

  // Values shown by labels live in the fixture, like assets that outlive the scene.
  LongValue& MakeLong(const std::string& name, LiveValueType type, int64_t def) {
    // A deque keeps references to its elements valid when more are added at the end. The labels
    // hold pointers to these values, which a growing vector would break.
    LongValue& v = longs.emplace_back();
    v.name = name;
    v.type = type;
    v.defaultValue = def;
    return v;
  }

  // These outlive the setters: TearDown destroys the scene before the fixture's members go, so
  // each setter can still unregister from its value.
  std::deque<LongValue> longs;
  std::deque<IntValue> ints;
  std::vector<std::string> drawn;
};

std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

namespace {
struct Heard : ILiveValueListener {
  // Must be set before registering, because the callback reads the current value through it.
  const LongValue* value = nullptr;
  std::vector<int64_t> seen;
  void OnValueChanged(bool) override { seen.push_back(value->Value()); }
};
}  // namespace

TEST_F(LiveValues, APersistentValueLoadsWritesBackAndStoresEveryAssignment) {
  LongValue& wallet = MakeLong("totalCurrency", LiveValueType::Persistable, 0);
  Heard heard;
  heard.value = &wallet;
  wallet.RegisterListener(&heard);
  // A LongValue is kept in the store as text, while an IntValue further down uses SetInt.
  store().SetString("totalCurrency", "40");
  wallet.OnEnable();
  // The load assigns (broadcast, written back), then enabling broadcasts once more.
  EXPECT_EQ(heard.seen, (std::vector<int64_t>{40, 40}));
  // The listener is a local while the wallet lives on in the fixture, so it must not stay
  // registered past this test.
  wallet.UnregisterListener(&heard);
  store().DeleteAll();
  wallet.OnEnable();
  EXPECT_EQ(wallet.Value(), 0);
  EXPECT_EQ(store().GetString("totalCurrency"), "0");  // the default was written under its name
  wallet.SetValue(1500);
  EXPECT_EQ(store().GetString("totalCurrency"), "1500");
  EXPECT_TRUE(store().dirty());  // committed with the frame, not flushed per write

  // A second value under the same name plays the next run: the stored 1500 wins over its default
  // of 0.
  LongValue& again = MakeLong("totalCurrency", LiveValueType::Persistable, 0);
  again.OnEnable();  // the next run
  EXPECT_EQ(again.Value(), 1500);

  IntValue level;
  level.name = "levelIndex";
  level.type = LiveValueType::Persistable;
  level.defaultValue = 1;
  store().SetInt("levelIndex", 4);
  level.OnEnable();
  EXPECT_EQ(level.Value(), 4);
  FloatValue multiplier;
  multiplier.name = "dollarIncomeMultiplier";
  multiplier.type = LiveValueType::Persistable;
  multiplier.defaultValue = 4.5f;
  multiplier.OnEnable();
  multiplier.SetValue(9.0f);
  EXPECT_EQ(store().GetFloat("dollarIncomeMultiplier"), 9.0f);
}

TEST_F(LiveValues, ARuntimeValueKeepsItsValueAndNeverTouchesTheStore) {
  IntValue score;
  score.name = "currentScore";
  // The authored 3 has to survive OnEnable, which loads nothing for a runtime value. The key is
  // looked up only after SetValue(7), so enabling and assigning are both covered.
  score.SetAuthoredValue(3);
  score.OnEnable();
  EXPECT_EQ(score.Value(), 3);
  score.SetValue(7);
  EXPECT_EQ(score.Value(), 7);
  EXPECT_FALSE(store().HasKey("currentScore"));
}

// Enabling draws the labels in the order they are made, but a broadcast runs backwards through the
// registrations, so "second" comes before "first" each time.
TEST_F(LiveValues, LabelsRedrawOnEveryAssignmentLatestRegisteredFirst) {
  LongValue& coins = MakeLong("coins", LiveValueType::Runtime, 0);
  coins.OnEnable();
  auto* first = Label<LongValueTextSetter>("first", coins, "$", "!");
  auto* second = Label<LongValueTextSetter>("second", coins);
  EXPECT_EQ(drawn, (std::vector<std::string>{"first:$0!", "second:0"}));  // drawn when enabled
  drawn.clear();
  coins.SetValue(12);
  coins.SetValue(12);  // the same value still broadcasts
  EXPECT_EQ(drawn, (std::vector<std::string>{"second:12", "first:$12!", "second:12", "first:$12!"}));

  drawn.clear();
  first->OnValueChanged(true);  // somebody is animating the label: left alone
  EXPECT_TRUE(drawn.empty());

  // Disabling the component and deactivating its object are two separate ways out; both must
  // unregister the setter, or the count would not reach 0.
  second->SetEnabled(false);
  first->gameObject()->SetActive(false);
  EXPECT_EQ(coins.ListenerCount(), 0);
  coins.SetValue(13);
  EXPECT_TRUE(drawn.empty());
}

TEST_F(LiveValues, ALabelDisabledDuringABroadcastSkipsNoOtherLabel) {
  LongValue& coins = MakeLong("coins", LiveValueType::Runtime, 0);
  auto* a = Label<LongValueTextSetter>("a", coins);
  auto* b = Label<LongValueTextSetter>("b", coins);
  Label<LongValueTextSetter>("c", coins);
  // Set after the label's first draw, so b is still enabled when the broadcast begins. It then
  // drops out in the middle of the list c, b, a, and a must still receive the 5. With 6, only c
  // and a are left.
  TextOf(b)->onSet = [b] { b->SetEnabled(false); };
  (void)a;
  drawn.clear();
  coins.SetValue(5);
  EXPECT_EQ(drawn, (std::vector<std::string>{"c:5", "b:5", "a:5"}));
  drawn.clear();
  coins.SetValue(6);
  EXPECT_EQ(drawn, (std::vector<std::string>{"c:6", "a:6"}));
}

TEST_F(LiveValues, LabelsDrawTheLetteredFormatOrThePlayersLevel) {
  // The number in this value never shows: with isUserLevel set, the label draws the player's level
  // instead.
  IntValue& anything = ints.emplace_back();
  LongValue& dollars = MakeLong("dollars", LiveValueType::Runtime, 0);
  // One amount serves both formats: 2500 is drawn as "2.50K" when lettered and as "2500" by the
  // plain setter.
  dollars.SetAuthoredValue(2500);

  auto* lettered = world.CreateObject("lettered");
  lettered->SetActive(false);
  lettered->AddComponent<RecordingText>();
  auto* l = lettered->AddComponent<LongValueTextSetter>();
  l->variable = &dollars;
  l->isLetteredCurrency = true;
  lettered->SetActive(true);
  EXPECT_EQ(TextOf(l)->text, "2.50K");

  auto* level = Label<IntValueTextSetter>("level", anything, "LEVEL ", " >");
  level->isUserLevel = true;
  // The flag is set after Label has already enabled and drawn the setter, so the text changes only
  // with a new draw.
  level->Redraw();
  EXPECT_EQ(TextOf(level)->text, "LEVEL 1 >");

  // With an engine Label and no text element, the setter writes the Label, also on its first frame.
  auto* plain = world.CreateObject("plain");
  plain->SetActive(false);
  auto* label = plain->AddComponent<engine::Label>();
  auto* p = plain->AddComponent<LongValueTextSetter>();
  p->variable = &dollars;
  plain->SetActive(true);
  // Overwrites what enabling drew. The first tick must put the value back without any new
  // assignment to dollars.
  label->text = "scribbled";
  world.Tick(1.0 / 30.0);
  EXPECT_EQ(label->text, "2500");
}

TEST_F(LiveValues, TheShippedAssetsLoadAndTheirNamesAreDocumentedStoreKeys) {
  engine::DataFile file(std::filesystem::path(ROCKET_SOURCE_DIR) / "assets" / LiveValueLibrary::kFileName);
  auto library = LiveValueLibrary::Load(file);
  EXPECT_TRUE(file.ok()) << (file.errors().empty() ? "" : file.errors().front());
  ASSERT_EQ(library->All().size(), 13u);
  // Stored before EnableAll, since enabling is what loads it. levelIndex has no stored entry, so
  // its default of 1 is used and written to the store.
  store().SetString("totalDiamond", "77");
  library->EnableAll();
  EXPECT_EQ(library->Long("totalDiamond").Value(), 77);
  EXPECT_EQ(library->Int("levelIndex").Value(), 1);
  EXPECT_EQ(store().GetInt("levelIndex"), 1);
  EXPECT_EQ(library->Float("moduleBaseLevelMultiplier").Value(), 2.7f);

  const std::string doc = ReadText(std::filesystem::path(ROCKET_SOURCE_DIR) / "docs" / "save-format.md");
  for (const auto& e : library->All()) {
    // Runtime values have no entry in the store, so they need neither a unique key nor a line in
    // the document.
    if (!e.value->ShouldPersist()) continue;
    // A live value sharing its name with a declared key would share its store entry, and each
    // would overwrite the other.
    for (const SaveKey* k : SaveManager::All()) EXPECT_NE(k->Key(), e.name) << "clashes with a declared key";
    // The document needs a table row with the name in backquotes, followed by a kind that begins
    // as the library gives it.
    EXPECT_NE(doc.find("| `" + e.name + "` | " + e.kind), std::string::npos) << "docs/save-format.md lacks " << e.name;
  }
}
