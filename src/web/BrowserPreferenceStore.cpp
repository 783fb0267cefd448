/*
 * Fills the in-memory store from the browser when it is built, and writes all of it back on Save.
 */
#include "web/BrowserPreferenceStore.h"

#include "base/Log.h"
#include "engine/storage/PreferenceJson.h"
#include "web/Page.h"

namespace Dovi::Web {
namespace {

void ThrowIfFailed(const std::string& reason) {
    if (!reason.empty())
        throw StoreError("Cannot save to the browser's storage (" + reason + ").");
}

} // namespace

BrowserPreferenceStore::BrowserPreferenceStore() {
    auto text = Page::LoadPreferences();
    if (!text || Engine::ReadPreferenceJson(*text, *this))
        return;
    Log::Warning("What the browser had stored could not be read; it will be kept under another name.");
    _unreadable = std::move(text);
}

void BrowserPreferenceStore::Save() {
    // Unreadable text is put aside before the save below replaces it. If that fails, the throw
    // leaves _unreadable set, so the next Save tries again.
    if (_unreadable)
        ThrowIfFailed(Page::KeepUnreadablePreferences(*_unreadable));
    _unreadable.reset();
    ThrowIfFailed(Page::SavePreferences(Engine::WritePreferenceJson(All())));
}

} // namespace Dovi::Web
