#pragma once

// The two things the firmware page can update.
enum FirmwareDevice : int {
    DEVICE_PRINTER = 0,  // a printer on a parallel port
    DEVICE_KDU = 1,      // the keyboard display unit attached to a printer, on a serial port
};

// How a printer download sends its last files.
enum FirmwareStage : int {
    STAGE_LIFE,   // the life file, then the whole firmware image
    STAGE_WHOLE,  // the whole firmware image in one write
    STAGE_SPLIT,  // the firmware image in two blocks of 0x40000 bytes with a pause between
};
