#pragma once

// The line settings a pseudo-terminal holds, read with the kernel's own structure so that rates
// outside the standard list (56000, 128000, 256000) read back exactly.
struct PtyLine {
    unsigned outputSpeed = 0;
    bool twoStopBits = false;
    bool hardwareFlow = false;
    bool softwareFlow = false;
};

// Reads the settings of the terminal open on `fd`; false when it cannot.
bool readPtyLine(int fd, PtyLine* line);
