#pragma once

#include <QString>

// The icon a message box carries.
enum class MessageIcon { None, Warning, Error };

// Every message box and Yes/No question the operator sees goes through one Prompter. The window
// installs one that shows real boxes; tests and the command-line companion install their own.
class Prompter {
public:
    virtual ~Prompter() = default;

    // A message with a single OK button; returns when the operator has read it.
    virtual void showMessage(const QString& text) = 0;

    // A message with its own caption and icon. Prompters that show no boxes treat it as a plain
    // message.
    virtual void showMessageBox(const QString& text, const QString& caption, MessageIcon icon) {
        Q_UNUSED(caption);
        Q_UNUSED(icon);
        showMessage(text);
    }

    // A question with Yes and No; true only for Yes.
    virtual bool askYesNo(const QString& text) = 0;
};

// The prompter in use. Without one installed, messages are dropped and questions answer No.
Prompter& prompter();

// Installs `p` (not owned) as the prompter in use; nullptr restores the silent default.
void setPrompter(Prompter* p);

// Installs a prompter for the lifetime of this object, then restores the previous one.
class ScopedPrompter {
public:
    explicit ScopedPrompter(Prompter* p);
    ~ScopedPrompter();
    ScopedPrompter(const ScopedPrompter&) = delete;
    ScopedPrompter& operator=(const ScopedPrompter&) = delete;

private:
    Prompter* m_previous;
};
