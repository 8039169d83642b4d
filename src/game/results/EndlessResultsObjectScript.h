#pragma once

#include "ResultsObjectScript.h"

namespace wordwyrm {

// The results sequence of the endless board: the same sequence, bound to the board it presents.
using EndlessResultsObjectScript = ResultsObjectScript;

}  // namespace wordwyrm
