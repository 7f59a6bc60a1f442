#pragma once

// Writes or removes the log-in start entry from AutoStart and trayAuto: the monitor's
// own path, with " -min" for a start hidden in the tray. GUI thread.
void applyAutoStart();
