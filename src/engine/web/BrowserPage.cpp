#include "BrowserPage.h"

#include <emscripten.h>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

std::function<void(const std::string&)>& SyncListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

std::function<void()>& LayoutListener() {
    static std::function<void()> listener;
    return listener;
}

std::function<std::string()>& StateSource() {
    static std::function<std::string()> source;
    return source;
}

// A string the page hands over (a field of its storage script), as the C++ side's own copy.
std::string Take(char* text) {
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

// clang-format off
EM_JS(char*, wordwyrm_copy_string, (const char* name), {
    var storage = Module['wordwyrmStorage'];
    var text = storage ? storage[UTF8ToString(name)] : 'the page has no storage script';
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(void, wordwyrm_storage_sync, (), {
    Module['wordwyrmStorage'].sync();
});

EM_JS(void, wordwyrm_page_fail, (const char* message), {
    var text = UTF8ToString(message);
    if (Module['wordwyrmPage'] && Module['wordwyrmPage'].fail) Module['wordwyrmPage'].fail(text);
    else console.error(text);
});

EM_JS(void, wordwyrm_page_first_frame, (), {
    if (Module['wordwyrmPage'] && Module['wordwyrmPage'].firstFrame) Module['wordwyrmPage'].firstFrame();
});

// Top, right, bottom and left, into `sides`; all 0 where the page cannot tell.
EM_JS(void, wordwyrm_page_insets, (float* sides), {
    var page = Module['wordwyrmPage'];
    var values = page && page.insets ? page.insets() : [];
    for (var i = 0; i < 4; i++) HEAPF32[(sides >> 2) + i] = Number(values[i]) || 0;
});

EM_JS(int, wordwyrm_open_tab, (const char* url), {
    try {
        window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
        return 1;
    } catch (e) {
        return 0;
    }
});
// How the page passed a text on: 0 to the clipboard, 1 to the system's share sheet, 2 nowhere.
EM_JS(int, wordwyrm_page_share, (const char* text), {
    var page = Module['wordwyrmPage'];
    var how = page && page.share ? page.share(UTF8ToString(text)) : 'failed';
    return how === 'copied' ? 0 : how === 'sheet' ? 1 : 2;
});
// clang-format on

}  // namespace

extern "C" {

// The storage script calls this when a copy to the browser's storage has ended.
EMSCRIPTEN_KEEPALIVE void wordwyrm_storage_synced() {
    std::string failure = Take(wordwyrm_copy_string("failure"));
    if (SyncListener()) SyncListener()(failure);
}

// The page calls this when the window was resized or turned, or its pixel ratio changed.
EMSCRIPTEN_KEEPALIVE void wordwyrm_layout_changed() {
    if (LayoutListener()) LayoutListener()();
}

// The game's state as JSON text, for the page's script; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* wordwyrm_state() {
    static std::string text;
    text = StateSource() ? StateSource()() : "null";
    return text.c_str();
}
}

namespace engine::web {

std::string StorageRefusal() { return Take(wordwyrm_copy_string("refusal")); }
void SyncStorage() { wordwyrm_storage_sync(); }
void OnStorageSynced(std::function<void(const std::string& failure)> done) { SyncListener() = std::move(done); }
void ShowFailure(const std::string& message) { wordwyrm_page_fail(message.c_str()); }
void FirstFrameDrawn() { wordwyrm_page_first_frame(); }

Insets PageInsets() {
    float sides[4] = {};
    wordwyrm_page_insets(sides);
    for (float& side : sides)
        if (!std::isfinite(side) || side < 0.0f) side = 0.0f;
    return {sides[0], sides[1], sides[2], sides[3]};
}

void OnLayoutChanged(std::function<void()> changed) { LayoutListener() = std::move(changed); }
void ExposeState(std::function<std::string()> state) { StateSource() = std::move(state); }

Sharing::Outcome BrowserSharing::Share(const std::string& text) {
    switch (wordwyrm_page_share(text.c_str())) {
        case 0:
            return Outcome::Copied;
        case 1:
            return Outcome::SheetOpened;
        default:
            return Outcome::Failed;
    }
}

bool BrowserLinkOpener::Launch(const std::string& url) {
    if (wordwyrm_open_tab(url.c_str())) return true;
    GetLog().Write("the browser would not open " + url);
    return false;
}

}  // namespace engine::web
