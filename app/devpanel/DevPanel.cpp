/*
 * Runs one ImGui context on the game's window. Events pass through HandleEvent, Draw builds and
 * renders a panel while DemoController reports it open, and Redraw submits that same draw data
 * again. Two flags gate this: ready_ means the context and both backends are up, and built_ means
 * the last Draw left draw data that can still be used.
 */
#include "app/devpanel/DevPanel.h"

#include <string>

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "app/script/FlowProbes.h"
#include "core/DemoController.h"
#include "core/GameStateVariable.h"
#include "core/LiveValueLibrary.h"
#include "economy/CurrencyManager.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace app {

namespace {

void TotalRow(const char* caption, Quillmark::Core::LiveName<Quillmark::Core::LongValue> value) {
  const int64_t v = Quillmark::Core::LiveValueLibrary::Instance().Get(value).Value();
  // The padding to ten columns plus a space puts the amounts in the same column as the scene and
  // state values; "level gems" fills all ten.
  ImGui::Text("%-10s %s", caption, Quillmark::Economy::CurrencyManager::GetLetteredCurrency(v, 2, true).c_str());
}

}  // namespace

DevPanel::~DevPanel() { Shutdown(); }

bool DevPanel::Init(SDL_Window* window, void* glContext) {
  if (ready_) return true;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the panel keeps no layout file in the player's folder
  ImGui::StyleColorsDark();
  if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
    engine::Log().warn("developer panel: ImGui could not start; running without the panel");
    ImGui::DestroyContext();
    return false;
  }
  ready_ = true;
  return true;
}

void DevPanel::Shutdown() {
  // Makes a repeated call do nothing, which matters because the destructor calls Shutdown again
  // after an explicit one.
  if (!ready_) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  ready_ = built_ = false;
}

bool DevPanel::HandleEvent(const SDL_Event& e) {
  if (!ready_) return false;
  ImGui_ImplSDL2_ProcessEvent(&e);
  // ImGui has already seen the event, so its input state stays current while the panel is closed,
  // but the game keeps the event because no panel is there to take it.
  if (!built_) return false;
  const ImGuiIO& io = ImGui::GetIO();
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return io.WantCaptureMouse;
    default:
      return false;  // F1 and the other keys always reach the game
  }
}

void DevPanel::Draw(engine::World& world) {
  // Cleared before the early return, so closing the panel also stops HandleEvent from capturing
  // the mouse and Redraw from drawing an old panel.
  built_ = false;
  if (!ready_ || !Quillmark::Core::DemoController::IsPanelOpen()) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(12, 150), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.85f);
  ImGui::Begin("Developer panel (F1)", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
  ImGui::Text("scene      %s", world.activeSceneName().c_str());
  ImGui::Text("state      %s", Quillmark::GameStateName(Quillmark::Core::GameStateVariable::Shared().state));
  using namespace Quillmark::Core::LiveNames;
  TotalRow("dollars", totalCurrency);
  TotalRow("diamonds", totalDiamond);
  TotalRow("level $", currencyForLevel);
  TotalRow("level gems", diamondForLevel);
  ImGui::Separator();
  for (const auto& action : Quillmark::Core::DemoController::Actions())
    if (ImGui::Button(action.name)) script::QueueForNextFrame(world, action.run);
  ImGui::End();
  // Render finishes the draw data, which ImGui keeps valid until the next NewFrame; built_ is
  // therefore set only after this point.
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  built_ = true;
}

void DevPanel::Redraw() {
  if (ready_ && built_) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace app
