/*
 * Keeps the identifier and the quit flag in one function-local static, created on first use; a
 * requested quit stays set until resetQuit clears it.
 */
#include "platform/services/application.hpp"

namespace fb {
namespace {
struct AppState {
  std::string id;
  bool quit = false;
};
AppState& state() {
  static AppState s;
  return s;
}
}  // namespace

const std::string& Application::identifier() { return state().id; }
void Application::setIdentifier(std::string id) { state().id = std::move(id); }
void Application::quit() { state().quit = true; }
bool Application::quitRequested() { return state().quit; }
void Application::resetQuit() { state().quit = false; }

}  // namespace fb
