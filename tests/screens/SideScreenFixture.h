#pragma once

#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace wordwyrm::testing {

// A fresh game opened on one of the menu's side screens, read through the automation state.
class SideScreenFixture : public GameFixture {
protected:
    // Launches the game on the store as the test left it and opens a screen from the main menu
    // with its handler; forgets what happened on the way.
    void Open(const std::string& handler, std::shared_ptr<const GameContent> content = SmallContent()) {
        Launch(std::move(content));
        Advance(1.1);
        ASSERT_EQ(Click(handler)["ok"], true) << handler;
        Advance(0.1);
        state = State();
    }

    // The shown objects called `name`, in drawing order; with `within`, only those below an
    // object of that name.
    std::vector<const nlohmann::json*> Shown(const std::string& name, const std::string& within = "") const {
        std::vector<const nlohmann::json*> found;
        const std::string below = std::string("/").append(within).append("/");
        for (const auto& o : state["objects"]) {
            const std::string path = std::string("/").append(o["path"].get<std::string>());
            if (o["name"] == name && (within.empty() || path.find(below) != std::string::npos)) found.push_back(&o);
        }
        return found;
    }
    bool IsShown(const std::string& name) const { return !Shown(name).empty(); }
    std::vector<std::string> Texts(const std::string& name, const std::string& within) const {
        std::vector<std::string> texts;
        for (const nlohmann::json* o : Shown(name, within)) texts.push_back((*o)["text"]);
        return texts;
    }

    nlohmann::json state;
};

}  // namespace wordwyrm::testing
