/*
 * Copies each stored text into its label at start, skipping a label that is not set.
 */
#include "StatisticBlockController.h"

#include "engine/ui/Label.h"

namespace wordwyrm {

void StatisticBlockController::Start() {
    if (StatisticLabel) StatisticLabel->text = StatisticLabelText;
    if (StatisticValue) StatisticValue->text = StatisticValueText;
}

}  // namespace wordwyrm
