/*
 * Forwards each request to a method of one JavaScript object that the page supplies, converting
 * arguments and results on the way.
 */
#include "web/Page.h"

#include <emscripten/val.h>

namespace Dovi::Web::Page {
namespace {

// Looked up anew for each call; the page must have set this property on the module before the
// first one.
emscripten::val Services() {
    return emscripten::val::module_property("services");
}

float UnsafeInset(const std::string& side) {
    return Services().call<float>("unsafeInset", side);
}

} // namespace

bool HasFlag(const std::string& name) {
    return Services()["flags"].call<bool>("has", name);
}

std::optional<std::string> LoadPreferences() {
    const auto text = Services().call<emscripten::val>("loadPreferences");
    // Null has to be caught here, before the value is read as a string.
    if (text.isNull())
        return std::nullopt;
    return text.as<std::string>();
}

std::string SavePreferences(const std::string& text) {
    return Services().call<std::string>("savePreferences", text);
}

std::string KeepUnreadablePreferences(const std::string& text) {
    return Services().call<std::string>("keepUnreadablePreferences", text);
}

Engine::Screen::Insets UnsafeInsets() {
    return {UnsafeInset("Left"), UnsafeInset("Top"), UnsafeInset("Right"), UnsafeInset("Bottom")};
}

void WantBack(bool wanted) {
    Services().call<void>("wantBack", wanted);
}

void OpenTab(const std::string& address) {
    Services().call<void>("openTab", address);
}

void ShowClosed() {
    Services().call<void>("showClosed");
}

} // namespace Dovi::Web::Page
