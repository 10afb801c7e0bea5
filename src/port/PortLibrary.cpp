/*
 * Keeps the process-wide current port library: portLibrary() returns the installed one, or else a
 * fallback whose every open fails.
 */
#include "port/PortLibrary.h"

namespace {

// Without an installed library every open fails, so nothing is ever reported as sent.
class NoPortLibrary final : public PortLibrary {
public:
    int PortOpen_Entry(int, int, int, int, int, int, int, int, int, int) override { return 1; }
    int PortTimeSet_Entry(int, int, int, int, int) override { return 0; }
    int PortWrite_Entry(int, int, const unsigned char*, int) override { return 0; }
    int PortClose_Entry() override { return 0; }
};

NoPortLibrary g_none;
PortLibrary* g_current = nullptr;

}  // namespace

PortLibrary& portLibrary() {
    return g_current ? *g_current : g_none;
}

void setPortLibrary(PortLibrary* library) {
    g_current = library;
}

// Saves the previous pointer, possibly null, for the destructor to put back, so nested scopes must
// end in reverse order.
ScopedPortLibrary::ScopedPortLibrary(PortLibrary* library) : m_previous(g_current) {
    g_current = library;
}

ScopedPortLibrary::~ScopedPortLibrary() {
    g_current = m_previous;
}
