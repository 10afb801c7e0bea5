/*
 * Turns CommandForm rows into bytes. appendOptions keeps rows by tick, model and onlyWhenNonZero,
 * while appendLines writes every row. append writes the lead byte, the text, the number in the
 * row's shape, then chCr and a line feed. number reads the row's stored field and applies scale
 * and offset.
 */
#include <QDateTime>

#include "command/CommandForm.h"
#include "command/NumberFormat.h"
#include "setting/TimeText.h"

namespace {

// The printer's clock in local time. CMDA also takes the weekday as a digit, Monday 1 to Sunday 7.
QByteArray clockText(std::int64_t seconds, Shape shape) {
    // CMDA gives the weekday digit (1 to 7), twelve digits of month, day, four-digit year, hour
    // and minute, then "000": 16 characters in all.
    if (shape == Shape::ClockCmdA) {
        const int weekday =
            QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).date().dayOfWeek();
        return QByteArray::number(weekday) + formatLocalTime("%m%d%Y%H%M", seconds).toLatin1() +
               "000";
    }
    return formatLocalTime("%m,%d,%y,%H,%M,%S", seconds).toLatin1();
}

}  // namespace

void CommandWriter::appendOptions(std::span<const CommandForm> forms) {
    for (const CommandForm& form : forms) {
        // Rows carry 1-based option numbers; opt turns one into the index of the record's arrays.
        const int i = PrinterSettings::opt(form.option);
        if (!m_settings.m_bOption[i] || !form.models.contains(m_settings.m_nModel)) {
            continue;
        }
        // The zero test reads m_nValue whatever the row's source, so a row carrying millimetres or
        // dots is still skipped when the 0.1 inch value is 0.
        if (form.onlyWhenNonZero && m_settings.m_nValue[i] == 0) {
            continue;
        }
        append(form);
    }
}

void CommandWriter::appendLines(std::span<const CommandForm> forms) {
    for (const CommandForm& form : forms) {
        append(form);
    }
}

qint64 CommandWriter::number(const CommandForm& form) const {
    const int i = PrinterSettings::opt(form.option);
    qint64 v = 0;
    switch (form.source) {
        case Source::Value:
            v = m_settings.m_nValue[i];
            break;
        case Source::ValueMm:
            v = m_settings.m_nValueMm[i];
            break;
        case Source::ValueDot:
            v = m_settings.m_nValueDot[i];
            break;
        case Source::ZeroFlag:
            v = m_settings.m_nValue[i] == 0 ? 1 : 0;
            break;
    }
    // For example, a value of 40 with scale 10 and offset 0 carries 400.
    return v * form.scale + form.offset;
}

void CommandWriter::append(const CommandForm& form) {
    switch (form.lead) {
        case Lead::Stx:
            m_out += m_set.chStx;
            break;
        case Lead::Esc:
            m_out += m_set.chEsc;
            break;
        case Lead::None:
            break;
    }
    m_out += form.text;
    if (form.shape != Shape::Bare) {
        // Rows of no option (frame, test label) carry 0 instead of reading an option's fields.
        const qint64 v = form.option != 0 ? number(form) : 0;
        switch (form.shape) {
            case Shape::Bare:
                break;
            case Shape::Pad2:
                m_out += FormatPad2(v);
                break;
            case Shape::Pad3:
                m_out += FormatPad3(v);
                break;
            case Shape::Pad4:
                m_out += FormatPad4(v);
                break;
            case Shape::Dec:
                m_out += QByteArray::number(v);
                break;
            case Shape::PlusDec:
                // 0 becomes "+0" and -5 stays "-5".
                m_out += (v >= 0 ? "+" : "") + QByteArray::number(v);
                break;
            case Shape::SignPad2:
                // The magnitude is padded, and the sign is written separately: -3 gives "-" then
                // FormatPad2(3).
                m_out += (v >= 0 ? "+" : "-") + FormatPad2(v < 0 ? -v : v);
                break;
            case Shape::RawByte:
                // One byte of any value, 0x00 included: appended as a char, never as text.
                m_out += m_set.substitute(static_cast<char>(v & 0xff));
                break;
            case Shape::NonZeroText:
                // choices holds one character per choice: with "NY", a 0 writes 'N' and anything
                // else writes 'Y'.
                m_out += form.choices[v != 0 ? 1 : 0];
                break;
            case Shape::ChoiceText:
                // A choice the option does not have is sent as its number.
                if (v >= 0 && v < qint64(qstrlen(form.choices))) {
                    m_out += form.choices[v];
                } else {
                    m_out += QByteArray::number(v);
                }
                break;
            case Shape::ClockCmdA:
            case Shape::ClockCmdB:
                m_out += clockText(m_settings.m_timeSetting, form.shape);
                break;
        }
    }
    m_out += m_set.chCr;
    m_out += '\n';
}
