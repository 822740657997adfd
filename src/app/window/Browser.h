#pragma once

#include <string>

namespace app {

/// Hands an address to the desktop, as one argument and with no shell in between, and does not wait.
void OpenInBrowser(const std::string& url);

}  // namespace app
