#include "power/schedulecatchup.h"

void catchUpSchedules()
{
    // The schedule model has not been built yet: nothing is stored, nothing to move.
}
