// Judging from the command line and the environment whether a display can be reached.
#include "app/display_check.h"

#include <cstdlib>
#include <string_view>

namespace idcalc {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Qt reads "-name value" and "--name value" alike.
bool IsOption(std::string_view argument, std::string_view name) {
  if (argument.starts_with("--")) argument.remove_prefix(1);
  return argument.size() == name.size() + 1 && argument[0] == '-' && argument.substr(1) == name;
}

// A platform name without its options ("xcb:option=value" names xcb), blanks trimmed.
std::string_view PlatformName(std::string_view entry) {
  entry = entry.substr(0, entry.find(':'));
  while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
  while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
  return entry;
}

bool PlatformAvailable(std::string_view name, const DisplayRequest& request) {
  if (name == "xcb") return !request.xDisplay.empty();
  if (name.starts_with("wayland")) return !request.waylandDisplay.empty();
  return true;
}

}  // namespace

DisplayRequest ReadDisplayRequest(int argc, char** argv) {
  DisplayRequest request{Environment("QT_QPA_PLATFORM"), Environment("DISPLAY"),
                         Environment("WAYLAND_DISPLAY")};
  for (int i = 1; i + 1 < argc; ++i) {
    if (IsOption(argv[i], "platform")) request.platforms = argv[i + 1];
    if (IsOption(argv[i], "display")) request.xDisplay = argv[i + 1];
  }
  return request;
}

bool DisplayAvailable(const DisplayRequest& request) {
  std::string_view platforms = request.platforms;
  if (PlatformName(platforms).empty()) {
    return !request.xDisplay.empty() || !request.waylandDisplay.empty();
  }
  while (true) {
    const std::size_t end = platforms.find(';');
    const std::string_view name = PlatformName(platforms.substr(0, end));
    if (!name.empty() && PlatformAvailable(name, request)) return true;
    if (end == std::string_view::npos) return false;
    platforms.remove_prefix(end + 1);
  }
}

}  // namespace idcalc
