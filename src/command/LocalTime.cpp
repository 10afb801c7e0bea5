#include "command/LocalTime.h"

#include <QDateTime>
#include <QRegularExpression>

std::optional<std::int64_t> parseLocalDateTime(const QString& text) {
    static const QRegularExpression format(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch m = format.match(text);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    const QDateTime local(date, time, Qt::LocalTime);
    // A skipped local time is moved to a real one; only a moment that reads back as written was
    // really meant.
    if (!date.isValid() || !time.isValid() || !local.isValid() || local.date() != date ||
        local.time() != time) {
        return std::nullopt;
    }
    return local.toSecsSinceEpoch();
}
