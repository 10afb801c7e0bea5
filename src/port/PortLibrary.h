#pragma once

#include <QString>

// Port numbers of the port library.
enum PortNumber : int {
    PORTNO_FILE = 0,
    PORTNO_LPT1 = 1,
    PORTNO_LPT2 = 2,
    PORTNO_COM1 = 4,
    PORTNO_COM2 = 5,
};

// The four calls that every byte to a printer, keyboard unit or file goes through. Calls are
// strictly sequential on one thread, and at most one port is open at a time.
class PortLibrary {
public:
    virtual ~PortLibrary() = default;

    // Opens `port` with the serial line settings given by the baud code (1..15), data bits,
    // parity (0 none, 1 even, 2 odd) and stop bits. Returns 0 when open, non-zero on failure.
    virtual int PortOpen_Entry(int port, int reserved, int baudCode, int dataBits, int parity,
                               int stopBits, int flag7, int flag8, int flag9, int lastFlag) = 0;

    // Sets the time-outs (milliseconds) used by the next open and writes.
    virtual int PortTimeSet_Entry(int t1, int t2, int t3, int t4, int t5) = 0;

    // Writes `count` bytes. Returns non-zero when every byte was written, 0 on failure.
    virtual int PortWrite_Entry(int reserved, int count, const unsigned char* bytes, int mode) = 0;

    // Closes the open port, if any. Returns non-zero when the output could not be finished.
    virtual int PortClose_Entry() = 0;

    // Why the last open, write or close failed, in words for the operator (the return codes say
    // only that it failed). Empty when nothing failed.
    virtual QString lastError() const { return {}; }
};

// The port library in use. The program installs the real one at start-up; tests and dry runs
// install a recording one.
PortLibrary& portLibrary();
void setPortLibrary(PortLibrary* library);

// Installs a port library for the lifetime of this object, then restores the previous one.
class ScopedPortLibrary {
public:
    explicit ScopedPortLibrary(PortLibrary* library);
    ~ScopedPortLibrary();
    ScopedPortLibrary(const ScopedPortLibrary&) = delete;
    ScopedPortLibrary& operator=(const ScopedPortLibrary&) = delete;

private:
    PortLibrary* m_previous;
};
