#pragma once

#include <functional>
#include <set>
#include <string>

#include "../Screen.h"
#include "../services/RealServices.h"

// What the page around the game offers it: the browser's storage (BrowserStorage.js, which
// mounts it before the game starts), new tabs for links, and the page's own messages.
namespace engine::web {

// The folder whose files the browser keeps.
inline constexpr const char* kStorageFolder = "/progress";

// Why the browser keeps nothing for the game (as it said); empty when it keeps the folder.
std::string StorageRefusal();
// Starts copying the folder to the browser's storage; `done` gets the answer, empty on success.
void SyncStorage();
void OnStorageSynced(std::function<void(const std::string& failure)> done);

// The page shows the message in place of the game, which could not start.
void ShowFailure(const std::string& message);
// The game's first frame is on the screen: the page takes its loading screen away.
void FirstFrameDrawn();
// How far the system's bars and cut-outs (a notch, a home bar) reach into the page, in CSS pixels,
// as the page reads its safe area.
Insets PageInsets();
// The page calls this whenever the window's shape, its pixel ratio or its safe area may have changed.
void OnLayoutChanged(std::function<void()> changed);
// The page's script reads the game's state (the automation protocol's "state" answer) through this.
void ExposeState(std::function<std::string()> state);

// Shares a text through the page: the system's share sheet where the browser has one, else the clipboard.
class BrowserSharing : public Sharing {
public:
    Outcome Share(const std::string& text) override;
};

// Opens the game's pages in a new tab, without giving it a handle on the game's.
class BrowserLinkOpener : public AllowedLinkOpener {
public:
    using AllowedLinkOpener::AllowedLinkOpener;

protected:
    bool Launch(const std::string& url) override;
};

}  // namespace engine::web
