// Kept apart from every file that includes <termios.h>: the kernel's termios2 and the C library's
// termios cannot meet in one translation unit.
#include "PtyLine.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

bool readPtyLine(int fd, PtyLine* line) {
    termios2 t{};
    if (::ioctl(fd, TCGETS2, &t) != 0) {
        return false;
    }
    line->outputSpeed = t.c_ospeed;
    line->twoStopBits = (t.c_cflag & CSTOPB) != 0;
    line->hardwareFlow = (t.c_cflag & CRTSCTS) != 0;
    line->softwareFlow = (t.c_iflag & IXON) != 0;
    return true;
}
