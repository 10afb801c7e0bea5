#pragma once

#include <QList>
#include <QStringList>

#include "app/Prompter.h"

// A prompter that shows nothing: it keeps every text it was given and answers questions from a
// script. Used by tests and by the command-line companion's dry runs.
class RecordingPrompter final : public Prompter {
public:
    void showMessage(const QString& text) override;
    bool askYesNo(const QString& text) override;

    // Answers for the next questions, in order; once used up, questions are answered with
    // `defaultAnswer()`.
    void queueAnswers(const QList<bool>& answers) { m_answers += answers; }
    void setDefaultAnswer(bool yes) { m_default = yes; }
    bool defaultAnswer() const { return m_default; }

    // Texts of message boxes and of questions, in the order they were shown.
    const QStringList& messages() const { return m_messages; }
    const QStringList& questions() const { return m_questions; }
    void clear();

private:
    QStringList m_messages;
    QStringList m_questions;
    QList<bool> m_answers;
    bool m_default = false;
};
