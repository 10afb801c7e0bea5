#include "firmware/CProgressDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "res/Texts.h"

namespace {

// Width of the dialog's layout in dialog units (a quarter of the font's average character width).
constexpr int kWidthUnits = 175;

}  // namespace

CProgressDlg::CProgressDlg(const QString& text, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_progress(new QProgressBar(this)),
      m_text(new QLabel(text, this)) {
    setObjectName(QStringLiteral("progressDialog"));
    setFont(QFont(QStringLiteral("Times New Roman"), 10));

    auto* start = new QLabel(QString::fromLatin1(Texts::kProgressStart), this);
    auto* end = new QLabel(QString::fromLatin1(Texts::kProgressEnd), this);
    end->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* scale = new QHBoxLayout;
    scale->addWidget(start);
    scale->addStretch();
    scale->addWidget(end);

    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_text->setObjectName(QStringLiteral("portLabel"));
    m_text->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(scale);
    layout->addWidget(m_progress);
    layout->addWidget(m_text);
    setMinimumWidth(fontMetrics().averageCharWidth() * kWidthUnits / 4);

    show();
}

CProgressDlg::~CProgressDlg() {
    hide();
}

void CProgressDlg::SetProgress(int position) {
    m_progress->setValue(position);
}

void CProgressDlg::PumpProgress() {
    // Deliver what is already queued (repaints above all) and return at once. Every window gets
    // its events here, so whoever runs a download disables what must not be clicked meanwhile.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void CProgressDlg::reject() {}

void CProgressDlg::closeEvent(QCloseEvent* event) {
    event->ignore();
}

int CProgressDlg::position() const {
    return m_progress->value();
}

QString CProgressDlg::text() const {
    return m_text->text();
}
