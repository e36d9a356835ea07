#include "app/popups/SaveNotice.h"

#include "app/kit/UiBuilder.h"
#include "app/kit/ScreenStyle.h"
#include "core/DontDestroy.h"
#include "engine/PrefsStore.h"
#include "engine/World.h"

namespace app::popups {

namespace {
// Above the toast, so nothing the game shows can cover it.
constexpr int kSaveNoticeSortOrder = style::kToastSortOrder + 10;
constexpr glm::vec4 kNoticeInk{0.08f, 0.12f, 0.30f, 1.0f};
}  // namespace

std::string SaveNotice::Text(const std::filesystem::path& kept) {
  // A path has no spaces to wrap at, so it is broken before a '/' wherever a line would run past
  // the panel, and a name too long for a line anywhere; the lines read back as the path.
  std::string path;
  size_t lineStart = 0;
  const std::string whole = kept.string();
  for (size_t i = 0; i < whole.size(); ++i) {
    const size_t line = path.size() - lineStart;
    const size_t next = whole.find('/', i + 1);
    const size_t piece = (next == std::string::npos ? whole.size() : next) - i;
    if (line > 0 && ((whole[i] == '/' && line + piece > kNoticeLineChars) || line >= kNoticeLineChars)) {
      path += '\n';
      lineStart = path.size();
    }
    path += whole[i];
  }
  return "Your saved progress could not be read, so the game starts afresh.\n\n"
         "The old file was kept, untouched, at:\n" +
         path;
}

void SaveNotice::Update() {
  // The store may be replaced (tests do), so it is asked anew each frame; a path comparison is
  // all this costs while there is nothing new to tell.
  const std::optional<std::filesystem::path>& aside = engine::PrefsStore::Instance().movedAsideTo();
  if (!aside || aside == told_) return;
  told_ = aside;
  if (engine::Label* label = message.Get()) label->text = Text(*aside);
  if (engine::Canvas* c = canvas.Get()) c->SetEnabled(true);
}

void SaveNotice::Close() {
  if (engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
}

bool SaveNotice::showing() const {
  const engine::Canvas* c = canvas.Get();
  return c && c->enabled();
}

SaveNotice* BuildSaveNotice(engine::World& w) {
  engine::GameObject* root = w.CreateObject("SaveNoticeCanvas");
  root->AddComponent<Quillmark::Core::DontDestroy>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortOrder = kSaveNoticeSortOrder;
  canvas->SetEnabled(false);

  ui::Panel(w, "SaveNoticeDim", root, {.stretch = true}, style::kDim);
  engine::GameObject* panel = ui::Rect(w, "SaveNoticePanel", root, {.size = {940, 900}, .position = {0, 60}});
  ui::Panel(w, "SaveNoticeFrame", panel, {.stretch = true}, style::kFrameBlue, 76.0f);
  engine::Image* body = ui::Panel(w, "SaveNoticeBody", panel, {.stretch = true}, style::kPanelLight, 60.0f);
  body->transform().localScale = glm::vec3(0.97f);
  ui::Text(w, "SaveNoticeTitle", panel, {.anchor = {0.5f, 1.0f}, .size = {860, 140}, .position = {0, -110}},
           "PROGRESS NOT READ", 66.0f, style::kToastYellow);
  // Paths are long: a smaller size that wraps keeps the whole of one in view. Dark on the light
  // panel, where the game's white outlined text would not read.
  engine::Label* text =
      ui::Text(w, "SaveNoticeText", panel, {.size = {820, 460}, .position = {0, 10}}, "", 40.0f, kNoticeInk, false);
  text->outlineWidth = 0.0f;
  text->wrap = true;
  engine::Button* ok =
      ui::Button(w, "SaveNoticeOk", panel, {.anchor = {0.5f, 0.0f}, .size = {360, 150}, .position = {0, 130}}, "OK",
                 style::kGo, 64.0f);

  auto* notice = root->AddComponent<SaveNotice>();
  notice->canvas = canvas;
  notice->message = text;
  engine::Ref<SaveNotice> ref(notice);
  ok->onClick.Add(
      [ref] {
        if (ref) ref->Close();
      },
      notice);
  return notice;
}

}  // namespace app::popups
