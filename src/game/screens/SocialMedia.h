#pragma once

#include <string>

#include "engine/Component.h"

namespace wordwyrm {

// The links to the game maker's pages on three social networks. Each handler reports its event
// and then opens the page in the system's browser.
class SocialMedia : public engine::Component {
public:
    void OpenFacebook();
    void OpenTwitter();
    void OpenInstagram();

private:
    void Open(const std::string& event, const std::string& page);
};

}  // namespace wordwyrm
