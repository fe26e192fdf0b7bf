#pragma once

// For the start-up benchmark only: when ORLENA_REPORT_FIRST_PAINT is set,
// prints "orlena: first paint <wall-clock ns since the Unix epoch> <process
// CPU ns>" on stderr. The form calls it once its first painted picture has
// been handed to the window system.
void ReportFirstPaintIfAsked();
