#pragma once
// Tells the player that the save could not be read. Whenever the preferences store has moved a
// damaged file aside (when it opened, or at a later commit), a panel above every screen says that
// the progress could not be read and where the old file was kept, until the player taps OK. A
// keep-alive object made by the boot scene, so it is there on the first screen and stays across
// level loads; it looks at the store once a frame and tells each file moved aside once.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace engine {
class World;
}

namespace app::popups {

class SaveNotice final : public engine::Component {
 public:
  // The notice's own canvas (its show/hide switch) and the label that names the kept file.
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Label> message;

  void Update() override;
  void Close();
  bool showing() const;

  // What the notice says about a file kept at `kept`, the path in lines of at most
  // kNoticeLineChars characters (as many as the panel shows).
  static std::string Text(const std::filesystem::path& kept);
  static constexpr size_t kNoticeLineChars = 36;

 private:
  std::optional<std::filesystem::path> told_;
};

// "SaveNoticeCanvas" above every other canvas, hidden until there is something to tell: a dim
// that keeps taps off the game, the panel with "SaveNoticeTitle", "SaveNoticeText" and the
// "SaveNoticeOk" button.
SaveNotice* BuildSaveNotice(engine::World& w);

}  // namespace app::popups
