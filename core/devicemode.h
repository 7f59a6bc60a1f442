#pragma once

// The configured UPS type and link (DeviceComMode) and the phase family it selects.
// The numbers are what param.ini, the records and the wizard's list order hold: the
// mode travels as an int and is judged only here.
enum class DeviceMode : int {
    SinglePhaseCom = 1,
    ThreePhaseCom = 2,
    SinglePhaseUsb = 3,
    ThreePhaseUsb = 4,
    RezaVud = 5
};

// The live records, views and log files a mode uses; None for a number outside 1 to 5.
// The numbers are the battery bridge's phaseFamily.
enum class PhaseFamily : int {
    None = 0,
    Single = 1,
    Three = 2
};

constexpr int firstDeviceMode = int(DeviceMode::SinglePhaseCom);
constexpr int lastDeviceMode = int(DeviceMode::RezaVud);

constexpr bool isDeviceMode(int mode)
{
    return mode >= firstDeviceMode && mode <= lastDeviceMode;
}

constexpr PhaseFamily phaseFamilyOf(int mode)
{
    switch (DeviceMode(mode)) {
    case DeviceMode::SinglePhaseCom:
    case DeviceMode::SinglePhaseUsb:
    case DeviceMode::RezaVud:
        return PhaseFamily::Single;
    case DeviceMode::ThreePhaseCom:
    case DeviceMode::ThreePhaseUsb:
        return PhaseFamily::Three;
    }
    return PhaseFamily::None;
}

constexpr bool isSinglePhase(int mode)
{
    return phaseFamilyOf(mode) == PhaseFamily::Single;
}

constexpr bool isThreePhase(int mode)
{
    return phaseFamilyOf(mode) == PhaseFamily::Three;
}

// The modes that talk over the COM port named by ComName.
constexpr bool usesComPort(int mode)
{
    return mode == int(DeviceMode::SinglePhaseCom) || mode == int(DeviceMode::ThreePhaseCom);
}

// The modes that talk over USB HID (the Reza(VUD) string-descriptor channel among them).
constexpr bool usesUsbHid(int mode)
{
    return mode == int(DeviceMode::SinglePhaseUsb) || mode == int(DeviceMode::ThreePhaseUsb)
        || mode == int(DeviceMode::RezaVud);
}
