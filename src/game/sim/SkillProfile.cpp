#include "SkillProfile.h"

namespace wordwyrm {

const std::vector<SkillProfile>& SkillProfile::BuiltIn() {
    // Slow, spots few words and mostly short ones; steady; quick and hunts for long words.
    static const std::vector<SkillProfile> profiles = {
        {"casual", 7.0f, 0.5f, 0.12f, 0.45f, 0.6f, 0.3f},
        {"good", 5.0f, 0.4f, 0.25f, 0.55f, 1.3f, 0.1f},
        {"expert", 3.0f, 0.3f, 0.5f, 0.7f, 2.0f, 0.02f},
    };
    return profiles;
}

const SkillProfile* SkillProfile::Named(const std::string& name) {
    for (const SkillProfile& profile : BuiltIn())
        if (profile.name == name) return &profile;
    return nullptr;
}

}  // namespace wordwyrm
