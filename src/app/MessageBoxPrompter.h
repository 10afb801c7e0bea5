#pragma once

#include "app/Prompter.h"

// Shows messages and questions in real modal message boxes over the active window.
class MessageBoxPrompter final : public Prompter {
public:
    void showMessage(const QString& text) override;
    void showMessageBox(const QString& text, const QString& caption, MessageIcon icon) override;
    bool askYesNo(const QString& text) override;
};
