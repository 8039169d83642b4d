#pragma once

#include <cstdint>

namespace wordwyrm {

// What a results sequence needs of the board whose round it presents.
class ResultsHost {
public:
    virtual ~ResultsHost() = default;
    virtual std::int32_t CurrentScore() const = 0;
    // The star rating of a score on the level being played.
    virtual int StarsFor(std::int32_t score) const = 0;
    virtual void UpdateScore(std::int32_t pointsToAdd) = 0;
    virtual void ProcessLevelScore() = 0;
};

}  // namespace wordwyrm
