#pragma once

#include <cstdint>

namespace wordwyrm {

// What a results sequence needs of the board whose round it presents.
class ResultsHost {
public:
    virtual ~ResultsHost() = default;
    // The score the round ended with, before the results' bonuses.
    virtual std::int32_t CurrentScore() const = 0;
    // The star rating of a score on the level being played.
    virtual int StarsFor(std::int32_t score) const = 0;
    // Shows the score with the bonus points the results have counted in so far.
    virtual void ShowCountedBonus(std::int32_t bonus) = 0;
    virtual void ProcessLevelScore() = 0;
};

}  // namespace wordwyrm
