#pragma once

// Closes (and saves) the user's windows when SaveFlag is set, then powers the machine
// off through the platform. True when the power-off was accepted. Runs in the caller's
// thread.
bool shutdownWindows();
