/*
 * Keeps the prompter in use in one global pointer and falls back to a silent instance while it is
 * null. ScopedPrompter saves the pointer it replaces, so nested scopes restore in reverse order.
 */
#include "app/Prompter.h"

namespace {

class SilentPrompter final : public Prompter {
public:
    void showMessage(const QString&) override {}
    bool askYesNo(const QString&) override { return false; }
};

SilentPrompter g_silent;
Prompter* g_current = nullptr;

}  // namespace

Prompter& prompter() {
    return g_current ? *g_current : g_silent;
}

void setPrompter(Prompter* p) {
    g_current = p;
}

ScopedPrompter::ScopedPrompter(Prompter* p) : m_previous(g_current) {
    g_current = p;
}

ScopedPrompter::~ScopedPrompter() {
    g_current = m_previous;
}
