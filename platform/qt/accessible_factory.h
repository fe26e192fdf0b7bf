#pragma once

// Makes Qt describe the layer's own widgets to screen readers with the
// layer's interfaces: the client area with its table, the status bar with
// its panels. Installed once, before the first such widget is made.
void InstallAccessibleFactory();
