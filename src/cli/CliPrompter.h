#pragma once

#include <QTextStream>

#include "app/Prompter.h"

// Messages that the core shows in a box go to stderr on the command line; questions are answered
// No, since nobody is there to answer them.
class CliPrompter final : public Prompter {
public:
    explicit CliPrompter(QTextStream& err) : m_err(err) {}
    void showMessage(const QString& text) override { m_err << text << '\n'; }
    bool askYesNo(const QString& text) override {
        m_err << text << " (answered No)\n";
        return false;
    }

private:
    QTextStream& m_err;
};
