// The settings popup as the level scene builds it: toggles announce their settings at scene
// start, a tap flips one, and the change reaches the store (on disk) only when the popup has
// finished closing.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/popups/SettingsPopup.h"
#include "core/EventManager.h"
#include "core/ui/PopupController.h"
#include "core/ui/UiFixture.h"
#include "engine/PrefsStore.h"
#include "engine/TempDir.h"
#include "engine/ui/Button.h"

namespace {

using Quillmark::SettingsElementType;
using Quillmark::Core::EventManager;

// Runs the built settings popup against a store in a temporary file and follows a tap from the
// toggle to the disk. A tap changes the shared setting and raises events at once, while the store
// is written only when the close has finished. The constructor installs the store before resetting
// the settings, and subscribes before building the popup so that the first announcements are
// recorded. OnDisk looks at the file separately from the live store.
class SettingsPopupTest : public UiFixture {
 protected:
  SettingsPopupTest() {
    storeFile = dir / "prefs.db";
    engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>(storeFile));
    Quillmark::SettingsAssets::Instance().Reset();
    changes = EventManager::OnSettingsElementStateChanged.Listen(
        [this](SettingsElementType t, bool on) { changed.emplace_back(t, on); });
    toggled = EventManager::OnSettingsToggled.Listen([this] { ++toggledCount; });
    popup = app::popups::BuildSettingsPopup(world);
  }

  // What a later run would read from the file.
  std::optional<int> OnDisk(const std::string& key) {
    // A second store opened on the same file sees only what has been written there. An absent key
    // gives nullopt, which keeps it distinct from a stored 0.
    engine::PrefsStore reader(storeFile);
    if (!reader.HasKey(key)) return std::nullopt;
    return reader.GetInt(key);
  }

  testing_support::TempDir dir;
  std::filesystem::path storeFile;
  Quillmark::PopupController* popup = nullptr;
  std::vector<std::pair<SettingsElementType, bool>> changed;
  int toggledCount = 0;
  // Declared last and so destroyed first, before the list and the counter that the handlers write
  // to.
  Quillmark::Core::Subscription changes, toggled;
};

TEST_F(SettingsPopupTest, EveryToggleAnnouncesItsSettingOnTheFirstFrame) {
  Frames(1);
  using P = std::pair<SettingsElementType, bool>;
  // The new store holds no keys, so each setting reads on.
  EXPECT_EQ(changed, (std::vector<P>{{SettingsElementType::Sound, true},
                                     {SettingsElementType::Music, true},
                                     {SettingsElementType::Vibration, true}}));
  EXPECT_EQ(toggledCount, 0);
}

TEST_F(SettingsPopupTest, ATapIsStoredOnlyWhenThePopupHasClosed) {
  Frames(1);
  // Drops the first-frame announcements, leaving only what the tap causes.
  changed.clear();
  popup->OpenPopup(true);
  Seconds(0.5);

  Tap("SoundToggle");
  using P = std::pair<SettingsElementType, bool>;
  EXPECT_EQ(changed, (std::vector<P>{{SettingsElementType::Sound, false}})) << "one change per tap";
  EXPECT_EQ(toggledCount, 1);
  EXPECT_FALSE(Quillmark::SettingsAssets::Instance().sound()->currentValue);
  EXPECT_EQ(world.Find("SoundToggleLabel")->GetComponent<engine::Label>()->text, "OFF");
  EXPECT_FALSE(engine::PrefsStore::Instance().HasKey("SoundSetting")) << "nothing stored while the popup is open";

  Tap("SettingsClose");
  // Tap runs two frames, so the close is 0.1 s along at most and has not reached its end.
  EXPECT_FALSE(OnDisk("SoundSetting").has_value()) << "still closing";
  Seconds(0.5);
  EXPECT_EQ(OnDisk("SoundSetting"), 0);
  EXPECT_EQ(OnDisk("MusicSetting"), 1) << "every toggle stores its setting at the close";
  EXPECT_EQ(OnDisk("VibrationSetting"), 1);
}

TEST_F(SettingsPopupTest, QuittingWithThePopupOpenLosesTheToggles) {
  Frames(1);
  popup->OpenPopup(false);
  Seconds(0.5);
  Tap("MusicToggle");
  EXPECT_FALSE(Quillmark::SettingsAssets::Instance().music()->currentValue);

  // The popup is destroyed instead of closed, so the close that would store the settings never
  // finishes.
  world.Destroy(popup->enclosingCanvas->gameObject());
  Frames(1);
  // Replacing the store before reading the file means that a write held back until shutdown would
  // be found too.
  engine::PrefsStore::SetInstance(std::make_unique<engine::PrefsStore>());  // closes the file
  EXPECT_FALSE(OnDisk("MusicSetting").has_value());
}

}  // namespace
