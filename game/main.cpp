// The desktop game.
#include "engine/app/app.h"
#include "game/register.h"

// Parses the options, starts the engine with the game's hooks, then runs it until it returns the
// exit code.
int main(int argc, char** argv) {
  auto parsed = engine::app::ParseCommandLine(engine::app::Program::Game, argc, argv);
  // Tests whether a code was given, not its value, so 0 also ends the program here.
  if (parsed.exit_code) return *parsed.exit_code;
  auto started = engine::app::Start(parsed.options, game::Hooks());
  if (!started.ok) return started.exit_code;
  return engine::app::Run();
}
