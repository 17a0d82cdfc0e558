#pragma once
// For the first-paint probes: ends the process once the first paint of a window is done.

namespace dm::bench {

// Installs an application-wide event filter; call it from a Q_COREAPP_STARTUP_FUNCTION, so it
// runs as soon as the application object exists. The exit status is 0 when the first window
// painted is a main window, 3 when it is a dialog (a start-up message the probe did not expect).
void installFirstPaintExit();

} // namespace dm::bench
