#include "app/RecordingPrompter.h"

void RecordingPrompter::showMessage(const QString& text) {
    m_messages.append(text);
}

bool RecordingPrompter::askYesNo(const QString& text) {
    m_questions.append(text);
    // Queued answers are used first in, first out; once none remain, every question gets the
    // default.
    return m_answers.isEmpty() ? m_default : m_answers.takeFirst();
}

void RecordingPrompter::clear() {
    m_messages.clear();
    m_questions.clear();
    // The default answer is kept.
    m_answers.clear();
}
