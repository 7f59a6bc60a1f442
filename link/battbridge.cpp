/*
 * Turns the voltage field into a float, stores it in the shared record and returns it; text that
 * is no number gives 0.
 */
#include "link/battbridge.h"

BattEstimatorIoRecord BattEstimatorIo;

float battUpdateVoltage(const QByteArray &field)
{
    const float v = field.toFloat();
    BattEstimatorIo.batteryVoltage = v;
    return v;
}

void battUpdateInputs()
{
}

int battLoadPercent()
{
    return 0;
}

bool battIsDischarging()
{
    return false;
}

bool battIsEod()
{
    return false;
}
