/*
 * Parses the options, then runs the game unless parsing already gave an exit code.
 */
#include "app/run/Game.h"

int main(int argc, char** argv) {
  app::Options options;
  if (auto code = app::ParseOptions(argc, argv, options)) return *code;
  app::Game game(std::move(options));
  return game.Run();
}
