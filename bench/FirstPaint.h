#pragma once

// For the start-up benchmark's child windows: once the first top-level window has been painted
// whole, writes the moment (monotonic nanoseconds, the clock the parent started the child by) on
// standard output and leaves every event loop, so the program ends the way it normally does.
// Call after the application object exists and before the window is shown.
void reportFirstPaint();
