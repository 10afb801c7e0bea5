/*
 * Builds and runs the printer setting page. It holds a grid of option check boxes, a panel whose
 * stacked input area shows a value box, choice radios or a date/time picker for the current
 * option, a side column with unit, test-command, control-type and Send controls, and a block
 * showing model, language and interface. m_settings is the one record behind every control:
 * readControls copies the widgets into it, writeControls and writeButtons copy it back, and
 * helpers such as loadOptionValue, commitEditValue and applyAvailability change it. Nearly every
 * handler calls acceptClick first, so text left in the value box is committed or rejected before
 * another control takes effect. The constructor builds the widgets before filling them and keeps
 * m_bInitDone false until its end, so the language and interface handlers only refresh their
 * labels while it runs.
 */
#include "setting/CPrinterSetting.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/Clock.h"
#include "app/MainPath.h"
#include "app/Prompter.h"
#include "app/UserSettings.h"
#include "command/CPrinterCommand.h"
#include "res/Texts.h"
#include "setting/Availability.h"
#include "setting/CSelectList.h"
#include "setting/CSelectPrinter.h"
#include "setting/CSerialSetting.h"
#include "setting/IntegerText.h"
#include "setting/OptionCatalogue.h"
#include "setting/OptionLimits.h"
#include "setting/OptionPanel.h"
#include "setting/PreviewButton.h"
#include "setting/SelectionLists.h"
#include "setting/TimeText.h"
#include "setting/ValueBox.h"

namespace {

// Resource ids of the page's controls.
enum ControlId : int {
    // Each id is the key under which add stores the control in m_controls.
    IDC_MODEL_NAME = 1000,
    IDC_LANGUAGE = 1001,
    IDC_MODIFY_TIME = 1003,
    IDC_MODIFY_DATE = 1004,
    IDC_DATETIME = 1007,
    IDC_UNIT_INCH10 = 1012,
    IDC_UNIT_MM = 1013,
    IDC_INTERFACE = 1017,
    IDC_PROTOCOL = 1018,
    IDC_PROTOCOL_CAPTION = 1019,
    IDC_PRINTER_BUTTON = 1027,
    IDC_SERIAL_BUTTON = 1031,
    IDC_LANGUAGE_BUTTON = 1033,
    IDC_INTERFACE_BUTTON = 1035,
    IDC_PANEL = 1041,
    IDC_DESCRIPTION = 1045,
    IDC_VALUE = 1046,
    IDC_INPUT_LABEL = 1047,
    IDC_UNIT_LABEL = 1048,
    IDC_UNIT_DOT = 1050,
    IDC_LIMITS = 1053,
    IDC_REMARK = 1055,
    IDC_PREVIEW = 1058,
    // Choice radio i is stored under IDC_CHOICE_FIRST + i.
    IDC_CHOICE_FIRST = 1072,
    IDC_TIME_TEXT = 1081,
    IDC_TIME_LABEL = 1082,
    IDC_TEST_COMMAND = 1083,
    IDC_SEND = 1103,
    IDC_CTRL_NORMAL = 1138,
    IDC_CTRL_ALT1 = 1139,
    IDC_CTRL_ALT2 = 1140,
};

// Pages of the input area; each control on them is still shown and hidden one by one.
enum InputPage : int { PAGE_NONE, PAGE_VALUE, PAGE_CHOICE, PAGE_DATETIME };

// Qt display formats: a month/day/year date, and a 12-hour time with seconds and an AM/PM marker.
constexpr char kDateFormat[] = "MM/dd/yyyy";
constexpr char kTimeFormat[] = "hh:mm:ss AP";
// Stored in m_dwPickerStyle to record which of the two formats the picker shows; this page only
// stores these values.
constexpr std::uint32_t kPickerDateStyle = 0;
constexpr std::uint32_t kPickerTimeStyle = 9;

// The dates the picker offers. A time-only format pins the picker to the day it holds, so the
// range is set again whenever the date format comes back.
void setPickerRange(QDateTimeEdit* picker) {
    // Spans the first moment of 1970 to the last second of 9999.
    picker->setDateTimeRange(QDateTime(QDate(1970, 1, 1), QTime(0, 0)),
                             QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
}

void keepPlaceWhenHidden(QWidget* w) {
    QSizePolicy policy = w->sizePolicy();
    // A hidden widget then still takes up its space in the layout.
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

QLabel* valueLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    // A sunken framed label, used for the read-only model, language, interface and protocol
    // values.
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(140);
    return label;
}

QRadioButton* radio(const QString& text, QButtonGroup* group, int id, QWidget* parent) {
    auto* button = new QRadioButton(text, parent);
    // The id given here is what checkedId returns and what idClicked passes, so group ids double
    // as stored setting values.
    group->addButton(button, id);
    return button;
}

}  // namespace

// m_settings is built from the settings file under mainPath before any widget exists.
CPrinterSetting::CPrinterSetting(const QString& mainPath, QWidget* parent)
    : SheetPage(102, QString::fromLatin1(Texts::kPrinterSettingPage), parent),
      m_strMainPath(mainPath),
      m_settings(makePrinterSettings(ReadSettingsFile(mainPath))) {
    setObjectName(QStringLiteral("printerSettingPage"));
    buildPage();
    addAboutEntry();

    // The picker starts at the current local time, and that is the time option 17 sends until
    // the operator changes it.
    m_settings.m_timeSetting = Clock::now();
    // buildPanel has already connected dateTimeChanged, so this call can run OnDatetimeChange,
    // which stores the picker's seconds back into m_timeSetting.
    m_dtTime->setDateTime(QDateTime::fromSecsSinceEpoch(m_settings.m_timeSetting));
    m_settings.m_dwPickerStyle = kPickerDateStyle;
    m_timeText->setText(timeSettingText(m_settings.m_timeSetting));

    // The value text and the buttons are filled first; ShowOptionPanel later replaces the value
    // text with 0.
    writeControls();
    ShowUnitLabel();
    ShowProtocol();
    ShowModelName();
    // With m_bInitDone still false, this opens no dialog and only sets the language label; the
    // language has not changed, so no reset follows.
    OnLanguageButton();
    // In the same way, this only sets the interface label and the controls that depend on a serial
    // interface.
    OnInterfaceButton();
    ShowOptionPanel();
    // Runs once the model and language are known, unticking what they do not offer and enabling
    // the check boxes to match.
    ApplyAvailability();
    // From here on, the language and interface buttons open their dialogs.
    m_settings.m_bInitDone = true;
}

CPrinterSetting::~CPrinterSetting() {
    // The main path is written back to the user settings when the page is destroyed.
    MainPath::save(*UserSettings::open(), m_strMainPath);
}

// Registers a control under its id and object name and returns the same typed pointer, so
// creation, registration and layout can be written as one expression.
template <typename W>
W* CPrinterSetting::add(int id, W* widget, const QString& name) {
    widget->setObjectName(name);
    m_controls.insert(id, widget);
    return widget;
}

// ---------------------------------------------------------------------------------------------
// Layout

void CPrinterSetting::buildPage() {
    auto* lower = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(buildPanel(), 1);
    left->addWidget(buildSelectionBlock());
    lower->addLayout(left, 1);
    lower->addWidget(buildSideColumn());

    auto* page = new QVBoxLayout(this);
    page->addWidget(buildOptionsGroup());
    page->addLayout(lower, 1);
}

QWidget* CPrinterSetting::buildOptionsGroup() {
    auto* group = new QGroupBox(QStringLiteral("&Options"), this);
    group->setObjectName(QStringLiteral("optionsGroup"));
    auto* grid = new QGridLayout(group);
    for (int n = 1; n <= kOptionCount; ++n) {
        auto* box = add(optionCheckBoxId(n), new QCheckBox(optionCaption(n), group),
                        QStringLiteral("optionCheck%1").arg(n));
        m_optionChecks[n - 1] = box;
        // Four to a row: option 6, for example, lands at row 1, column 1.
        grid->addWidget(box, (n - 1) / 4, (n - 1) % 4);
        // clicked, unlike toggled, is not emitted by setChecked, so writeButtons can restore the
        // boxes without re-entering OnOptionClicked.
        connect(box, &QCheckBox::clicked, this, [this, n] { OnOptionClicked(n); });
    }
    return group;
}

QWidget* CPrinterSetting::buildPanel() {
    m_panel = add(IDC_PANEL, new QGroupBox(QString::fromLatin1(kInitialPanelCaption), this),
                  QStringLiteral("panelGroup"));

    m_description = add(IDC_DESCRIPTION, new QLabel(m_panel), QStringLiteral("descriptionText"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_remark = add(IDC_REMARK, new QLabel(m_panel), QStringLiteral("remarkText"));
    m_remark->setWordWrap(true);
    m_remark->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_inputLabel = add(IDC_INPUT_LABEL, new QLabel(m_panel), QStringLiteral("inputLabel"));
    m_inputLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_btnPreview = add(IDC_PREVIEW, new PreviewButton(m_panel), QStringLiteral("previewButton"));

    m_inputs = new QStackedWidget(m_panel);
    m_inputs->setObjectName(QStringLiteral("inputArea"));
    // Pages are added in InputPage order, with an empty page first, because setCurrentIndex is
    // called with those values.
    m_inputs->addWidget(new QWidget(m_inputs));

    // A number in the display unit, with the unit word and the limits beside it.
    auto* valuePage = new QWidget(m_inputs);
    m_valueEdit = add(IDC_VALUE, new ValueBox(valuePage), QStringLiteral("valueEdit"));
    // Wide enough for about twelve digits in the current font.
    m_valueEdit->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12);
    m_unitLabel = add(IDC_UNIT_LABEL, new QLabel(valuePage), QStringLiteral("unitLabel"));
    m_limitsText = add(IDC_LIMITS, new QLabel(valuePage), QStringLiteral("limitsText"));
    auto* valueColumn = new QVBoxLayout(valuePage);
    valueColumn->setContentsMargins(0, 0, 0, 0);
    auto* valueRow = new QHBoxLayout;
    valueColumn->addLayout(valueRow);
    valueColumn->addStretch(1);
    valueRow->addWidget(m_valueEdit);
    valueRow->addWidget(m_unitLabel);
    valueRow->addSpacing(12);
    valueRow->addWidget(m_limitsText);
    valueRow->addStretch(1);
    m_inputs->addWidget(valuePage);
    // textEdited comes only from typing, never from setText, so Edited marks an entry not yet
    // committed; setValueText sets the state back to Settled.
    connect(m_valueEdit, &QLineEdit::textEdited, this, [this] { m_boxState = BoxState::Edited; });
    // Leaving the box and pressing Enter both commit; the guards in OnKillfocusValue stop the
    // focus change caused by its own message box from starting a second commit while one is
    // running.
    connect(m_valueEdit, &ValueBox::focusLeft, this, &CPrinterSetting::OnKillfocusValue);
    connect(m_valueEdit, &QLineEdit::returnPressed, this, &CPrinterSetting::OnKillfocusValue);

    // Up to eight choices, two to a row.
    auto* choicePage = new QWidget(m_inputs);
    auto* choiceGrid = new QGridLayout(choicePage);
    choiceGrid->setContentsMargins(0, 0, 0, 0);
    // Button ids from 0 upward are the choice index that readControls stores in m_nChoice.
    m_choiceGroup = new QButtonGroup(this);
    for (int i = 0; i < int(m_choiceRadios.size()); ++i) {
        m_choiceRadios[i] =
            add(IDC_CHOICE_FIRST + i,
                radio(QStringLiteral("Radio%1").arg(i + 1), m_choiceGroup, i, choicePage),
                QStringLiteral("choiceRadio%1").arg(i));
        // Two to a row: radio 5, for example, sits at row 2, column 1.
        choiceGrid->addWidget(m_choiceRadios[i], i / 2, i % 2);
    }
    // Stretching the row below the four rows of radios keeps the radios at the top.
    choiceGrid->setRowStretch(4, 1);
    m_inputs->addWidget(choicePage);
    connect(m_choiceGroup, &QButtonGroup::idClicked, this, &CPrinterSetting::OnChoiceClicked);

    // The date and time option 17 sends: a picker that edits the date or the time of it.
    auto* timePage = new QWidget(m_inputs);
    m_dtTime = add(IDC_DATETIME, new QDateTimeEdit(timePage), QStringLiteral("datetimePicker"));
    // Starts in the date format, which matches the kPickerDateStyle that the constructor records.
    m_dtTime->setDisplayFormat(QString::fromLatin1(kDateFormat));
    m_dtTime->setCalendarPopup(true);
    setPickerRange(m_dtTime);
    m_dateOrTimeGroup = new QButtonGroup(this);
    // Id 0 for date and id 1 for time are the values m_nDateOrTime holds.
    m_modifyDate =
        add(IDC_MODIFY_DATE, radio(QStringLiteral("Modify Date"), m_dateOrTimeGroup, 0, timePage),
            QStringLiteral("modifyDateRadio"));
    m_modifyTime =
        add(IDC_MODIFY_TIME, radio(QStringLiteral("Modify Time"), m_dateOrTimeGroup, 1, timePage),
            QStringLiteral("modifyTimeRadio"));
    m_timeLabel = add(IDC_TIME_LABEL, new QLabel(QStringLiteral("Setting Value:"), timePage),
                      QStringLiteral("timeLabel"));
    m_timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_timeText = add(IDC_TIME_TEXT, new QLabel(timePage), QStringLiteral("timeText"));
    auto* timeGrid = new QGridLayout(timePage);
    timeGrid->setContentsMargins(0, 0, 0, 0);
    timeGrid->addWidget(m_dtTime, 0, 0);
    timeGrid->addWidget(m_modifyDate, 0, 1);
    timeGrid->addWidget(m_modifyTime, 0, 2);
    timeGrid->addWidget(m_timeLabel, 1, 0);
    timeGrid->addWidget(m_timeText, 1, 1, 1, 2);
    timeGrid->setColumnStretch(3, 1);
    timeGrid->setRowStretch(2, 1);
    m_inputs->addWidget(timePage);
    connect(m_modifyDate, &QRadioButton::clicked, this, &CPrinterSetting::OnModifyDate);
    connect(m_modifyTime, &QRadioButton::clicked, this, &CPrinterSetting::OnModifyTime);
    // Emitted for changes made by code as well as by the operator, so the stored time follows the
    // picker in every case.
    connect(m_dtTime, &QDateTimeEdit::dateTimeChanged, this, &CPrinterSetting::OnDatetimeChange);

    // Inputs keep their place while hidden, so the panel does not change size from option to
    // option.
    for (QWidget* w : m_inputs->findChildren<QWidget*>()) {
        keepPlaceWhenHidden(w);
    }

    auto* grid = new QGridLayout(m_panel);
    grid->addWidget(m_description, 0, 0, 1, 2);
    grid->addWidget(m_remark, 1, 0, 1, 2);
    grid->addWidget(m_btnPreview, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(m_inputLabel, 2, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(m_inputs, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    // Keeps at least two text lines of height for the description row.
    grid->setRowMinimumHeight(0, fontMetrics().lineSpacing() * 2);
    return m_panel;
}

QWidget* CPrinterSetting::buildSideColumn() {
    auto* column = new QWidget(this);

    auto* units = new QGroupBox(QStringLiteral("&Unit"), column);
    units->setObjectName(QStringLiteral("unitGroup"));
    m_unitGroup = new QButtonGroup(this);
    auto* unitBox = new QVBoxLayout(units);
    // The unit radios use the UNIT_ values as ids, so checkedId gives the unit itself.
    unitBox->addWidget(add(IDC_UNIT_INCH10,
                           radio(QStringLiteral("0.1 inches"), m_unitGroup, UNIT_INCH10, units),
                           QStringLiteral("unitInch10Radio")));
    unitBox->addWidget(add(IDC_UNIT_MM,
                           radio(QStringLiteral("millimeters"), m_unitGroup, UNIT_MM, units),
                           QStringLiteral("unitMmRadio")));
    unitBox->addWidget(add(IDC_UNIT_DOT,
                           radio(QStringLiteral("pixel"), m_unitGroup, UNIT_DOT, units),
                           QStringLiteral("unitPixelRadio")));
    connect(m_unitGroup, &QButtonGroup::idClicked, this, &CPrinterSetting::OnUnitClicked);

    m_testCommand = add(IDC_TEST_COMMAND, new QCheckBox(QStringLiteral("&Test Command"), column),
                        QStringLiteral("testCommandCheck"));
    // The test-command box and the control-type radios share one handler, which only copies the
    // controls into m_settings.
    connect(m_testCommand, &QCheckBox::clicked, this, &CPrinterSetting::OnControlStateClicked);

    auto* control = new QGroupBox(QStringLiteral("Printer Control Type"), column);
    control->setObjectName(QStringLiteral("controlTypeGroup"));
    m_controlGroup = new QButtonGroup(this);
    auto* controlBox = new QVBoxLayout(control);
    controlBox->addWidget(add(IDC_CTRL_NORMAL,
                              radio(QStringLiteral("Normal"), m_controlGroup, CTRL_NORMAL, control),
                              QStringLiteral("controlNormalRadio")));
    controlBox->addWidget(
        add(IDC_CTRL_ALT1, radio(QStringLiteral("Alternate I"), m_controlGroup, CTRL_ALT1, control),
            QStringLiteral("controlAlt1Radio")));
    controlBox->addWidget(add(
        IDC_CTRL_ALT2, radio(QStringLiteral("Alternate II"), m_controlGroup, CTRL_ALT2, control),
        QStringLiteral("controlAlt2Radio")));
    connect(m_controlGroup, &QButtonGroup::idClicked, this,
            &CPrinterSetting::OnControlStateClicked);

    m_send = add(IDC_SEND, new QPushButton(QStringLiteral("&Send"), column),
                 QStringLiteral("sendButton"));
    // Not auto-default, so moving focus onto it does not make it the button that Enter presses.
    m_send->setAutoDefault(false);
    connect(m_send, &QPushButton::clicked, this, &CPrinterSetting::OnSend);

    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(units);
    box->addWidget(m_testCommand);
    box->addWidget(control);
    box->addStretch(1);
    box->addWidget(m_send);
    return column;
}

QWidget* CPrinterSetting::buildSelectionBlock() {
    auto* block = new QWidget(this);
    block->setObjectName(QStringLiteral("selectionBlock"));
    // Makes a non-default push button, registers it and wires its clicked signal to a member
    // handler that takes no arguments.
    auto button = [this, block](int id, const QString& text, const QString& name,
                                void (CPrinterSetting::*handler)()) {
        auto* b = add(id, new QPushButton(text, block), name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    m_modelLabel = add(IDC_MODEL_NAME, valueLabel(block), QStringLiteral("modelLabel"));
    m_languageLabel = add(IDC_LANGUAGE, valueLabel(block), QStringLiteral("languageLabel"));
    m_interfaceLabel = add(IDC_INTERFACE, valueLabel(block), QStringLiteral("interfaceLabel"));
    m_protocolLabel = add(IDC_PROTOCOL, valueLabel(block), QStringLiteral("protocolLabel"));
    m_protocolCaption = add(IDC_PROTOCOL_CAPTION, new QLabel(QStringLiteral("Protocol:"), block),
                            QStringLiteral("protocolCaption"));
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Printer:"), block), 0, 0);
    grid->addWidget(m_modelLabel, 0, 1);
    grid->addWidget(
        button(IDC_PRINTER_BUTTON, QStringLiteral("&Printer Model..."),
               QStringLiteral("printerModelButton"), &CPrinterSetting::OnPrinterModelButton),
        0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Language:"), block), 1, 0);
    grid->addWidget(m_languageLabel, 1, 1);
    grid->addWidget(button(IDC_LANGUAGE_BUTTON, QStringLiteral("&Language..."),
                           QStringLiteral("languageButton"), &CPrinterSetting::OnLanguageButton),
                    1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Interface:"), block), 2, 0);
    grid->addWidget(m_interfaceLabel, 2, 1);
    grid->addWidget(button(IDC_INTERFACE_BUTTON, QStringLiteral("Interface"),
                           QStringLiteral("interfaceButton"), &CPrinterSetting::OnInterfaceButton),
                    2, 2);
    grid->addWidget(m_protocolCaption, 3, 0);
    grid->addWidget(m_protocolLabel, 3, 1);
    // Kept in a member because OnInterfaceButton enables it only for a serial interface.
    m_serialButton = button(IDC_SERIAL_BUTTON, QStringLiteral("Seri&al Port..."),
                            QStringLiteral("serialButton"), &CPrinterSetting::OnSerialButton);
    grid->addWidget(m_serialButton, 3, 2);
    grid->setColumnStretch(3, 1);
    // The protocol row keeps its place while a non-serial interface hides it.
    keepPlaceWhenHidden(m_protocolCaption);
    keepPlaceWhenHidden(m_protocolLabel);
    return block;
}

// ---------------------------------------------------------------------------------------------
// Exchange with the controls

bool CPrinterSetting::readControls() {
    PrinterSettings& s = m_settings;
    // The unit is stored before the integer check, so it is taken even when the rest of the read
    // is refused.
    s.m_nUnit = m_unitGroup->checkedId();
    const std::optional<int> value = parseInteger(m_valueEdit->text());
    // For text that parseInteger rejects, the message is shown, focus returns to the box, and
    // every other field keeps its old value.
    if (!value) {
        prompter().showMessage(QString::fromLatin1(Texts::kEnterInteger));
        returnFocusToValueBox();
        return false;
    }
    s.m_nEditValue = *value;
    // checkedId gives -1 when no radio in the group is checked.
    s.m_nChoice = m_choiceGroup->checkedId();
    s.m_nDateOrTime = m_dateOrTimeGroup->checkedId();
    s.m_bTestCommand = m_testCommand->isChecked();
    for (int i = 0; i < kOptionCount; ++i) {
        s.m_bOptionCheck[i] = m_optionChecks[i]->isChecked();
    }
    s.m_nControlCode = m_controlGroup->checkedId();
    return true;
}

void CPrinterSetting::writeControls() {
    setValueText(QString::number(m_settings.m_nEditValue));
    writeButtons();
}

void CPrinterSetting::writeButtons() {
    const PrinterSettings& s = m_settings;
    auto check = [](QButtonGroup* group, int id) {
        // An id with no button, such as -1, leaves the group untouched; in these exclusive groups,
        // checking one button unchecks the others.
        if (QAbstractButton* b = group->button(id)) {
            b->setChecked(true);
        }
    };
    check(m_unitGroup, s.m_nUnit);
    check(m_choiceGroup, s.m_nChoice);
    check(m_dateOrTimeGroup, s.m_nDateOrTime);
    m_testCommand->setChecked(s.m_bTestCommand);
    for (int i = 0; i < kOptionCount; ++i) {
        m_optionChecks[i]->setChecked(s.m_bOptionCheck[i]);
    }
    check(m_controlGroup, s.m_nControlCode);
}

void CPrinterSetting::setValueText(const QString& text) {
    m_valueEdit->setText(text);
    // Text set by code counts as committed, so acceptClick will not try to commit it.
    m_boxState = BoxState::Settled;
}

void CPrinterSetting::returnFocusToValueBox() {
    // After a message box no window is active any more: activate ours before giving the focus.
    window()->activateWindow();
    m_valueEdit->setFocus(Qt::OtherFocusReason);
    // selectAll lets the operator type over the rejected text at once.
    m_valueEdit->selectAll();
}

bool CPrinterSetting::acceptClick() {
    // An entry still being typed is committed here rather than waiting for the box to report that
    // it lost focus.
    if (m_boxState == BoxState::Edited) {
        OnKillfocusValue();
    }
    // A rejected entry refuses the click: the buttons are reset from m_settings, which undoes the
    // click on screen, and the state stays Rejected until a later commit succeeds or code sets the
    // text.
    if (m_boxState == BoxState::Rejected) {
        writeButtons();
        returnFocusToValueBox();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Labels of the selection block

void CPrinterSetting::ShowModelName() {
    // Only the ini-read flag and the model name are passed; the third member stays empty.
    SettingsFileContents names{m_settings.m_bIniRead, m_settings.m_strModelName, {}};
    m_modelLabel->setText(modelDisplayName(names, m_settings.m_nModel));
}

void CPrinterSetting::ShowUnitLabel() {
    const int unit = m_settings.m_nUnit;
    // A unit outside 0..kUnitCount-1 shows no word.
    m_unitLabel->setText(unit >= 0 && unit < kUnitCount ? QString::fromLatin1(kUnitWords[unit])
                                                        : QString());
}

void CPrinterSetting::ShowProtocol() {
    m_protocolLabel->setText(protocolText(m_settings.m_Serial));
}

// ---------------------------------------------------------------------------------------------
// Availability and the panel

void CPrinterSetting::ApplyAvailability() {
    PrinterSettings& s = m_settings;
    // The record is corrected first; the widgets' enabled states are set only for a known model,
    // and writeControls then shows the cleared ticks and the Normal control code.
    applyAvailability(s);
    if (isValidModel(s.m_nModel)) {
        for (int n = 1; n <= kOptionCount; ++n) {
            m_optionChecks[n - 1]->setEnabled(isOptionAvailable(s.m_nModel, s.m_nLanguage, n));
        }
        const bool codes = controlCodesEnabled(s.m_nModel, s.m_nLanguage);
        for (QAbstractButton* b : m_controlGroup->buttons()) {
            b->setEnabled(codes);
        }
    }
    writeControls();
}

void CPrinterSetting::SetPanelCaption() {
    // panelCaption derives the new title from the current title and the option number.
    m_panel->setTitle(panelCaption(m_panel->title(), m_settings.m_nCurOption));
}

void CPrinterSetting::ShowOptionPanel() {
    // Hiding the focused value box moves focus away; m_bRewriting makes OnKillfocusValue ignore
    // that for as long as this method runs.
    const QScopedValueRollback rewriting(m_bRewriting, true);
    const PrinterSettings& s = m_settings;
    for (QRadioButton* r : m_choiceRadios) {
        r->hide();
    }
    m_inputLabel->hide();
    // Each option starts with 0 in the box and a settled state; ShowOptionValue fills in the real
    // value afterwards.
    setValueText(QStringLiteral("0"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_valueEdit, m_unitLabel, m_limitsText, m_dtTime,
                                         m_modifyDate, m_modifyTime, m_timeText, m_timeLabel}) {
        w->hide();
    }
    m_description->clear();
    m_remark->clear();
    m_btnPreview->setPicture(kEmptyPreview);
    // Send is enabled only while anyOptionSelected holds, and this is checked on every panel
    // refresh.
    m_send->setEnabled(anyOptionSelected(s));

    const int n = s.m_nCurOption;
    // Option 0, which OnLanguageButton sets, ends up here and leaves the empty page showing.
    if (!isValidOption(n)) {
        m_inputs->setCurrentIndex(PAGE_NONE);
        return;
    }
    // The option's inputs can be used only while its box is ticked.
    const bool ticked = s.m_bOption[PrinterSettings::opt(n)];
    const PanelInputs inputs = panelInputs(n);
    m_inputLabel->show();
    // An option with a value box shows that page even when it also has choices; the date and time
    // page comes last.
    if (inputs.valueBox) {
        m_inputs->setCurrentIndex(PAGE_VALUE);
        for (QWidget* w : std::initializer_list<QWidget*>{m_valueEdit, m_unitLabel, m_limitsText}) {
            w->show();
        }
        m_valueEdit->setEnabled(ticked);
        m_inputLabel->setBuddy(m_valueEdit);
    } else if (inputs.choices > 0) {
        m_inputs->setCurrentIndex(PAGE_CHOICE);
        for (int i = 0; i < inputs.choices; ++i) {
            m_choiceRadios[i]->show();
            m_choiceRadios[i]->setEnabled(ticked);
        }
        // inputs.choices is positive here, so the first radio is among those shown.
        m_inputLabel->setBuddy(m_choiceRadios[0]);
    } else if (inputs.dateTime) {
        m_inputs->setCurrentIndex(PAGE_DATETIME);
        for (QWidget* w : std::initializer_list<QWidget*>{m_dtTime, m_modifyDate, m_modifyTime,
                                                          m_timeText, m_timeLabel}) {
            w->show();
        }
        for (QWidget* w : std::initializer_list<QWidget*>{m_dtTime, m_modifyDate, m_modifyTime}) {
            w->setEnabled(ticked);
        }
        m_inputLabel->setBuddy(m_dtTime);
    }
}

void CPrinterSetting::ShowOptionValue(int n) {
    if (!isValidOption(n)) {
        return;
    }
    loadOptionValue(m_settings, n);
    // The big-gap choices are worded in the current unit, so their captions are refreshed each
    // time the value is reloaded, as after a unit change.
    if (n == OPT_BIG_GAP) {
        const QStringList captions = choiceCaptions(n, m_settings.m_nUnit);
        for (int i = 0; i < captions.size(); ++i) {
            m_choiceRadios[i]->setText(captions[i]);
        }
    }
    // Only value options have limits to compute and show.
    if (isValueOption(n)) {
        UpdateLimits();
    }
    writeControls();
}

void CPrinterSetting::UpdateLimits() {
    // The free UpdateLimits works on the record; this member adds the limits text beside the box.
    const int n = m_settings.m_nCurOption;
    ::UpdateLimits(m_settings, n);
    m_limitsText->setText(isValueOption(n) ? limitsText(m_settings, n, m_settings.m_nUnit)
                                           : QString());
}

void CPrinterSetting::ResetSelections(bool confirm) {
    // The controls are refreshed only when the free function reports that it reset the selections.
    if (!::ResetSelections(m_settings, confirm)) {
        return;
    }
    writeControls();
    ShowOptionPanel();
}

// ---------------------------------------------------------------------------------------------
// Handlers

void CPrinterSetting::OnOptionClicked(int n) {
    // The click has already toggled the box; on refusal, writeButtons sets it back from
    // m_settings.
    if (!acceptClick() || !readControls()) {
        writeButtons();
        return;
    }
    PrinterSettings& s = m_settings;
    s.m_nCurOption = n;
    // The tick itself comes from the check box that readControls has just read.
    s.m_bOption[PrinterSettings::opt(n)] = s.m_bOptionCheck[PrinterSettings::opt(n)];
    SetPanelCaption();
    // Must come before ShowOptionValue, because it resets the box to 0, which ShowOptionValue then
    // replaces with the option's value.
    ShowOptionPanel();
    ShowOptionValue(n);
    m_description->setText(optionDescription(n));
    m_inputLabel->setText(optionLabel(n));
    m_remark->setText(optionRemark(n));
    // The radios take this option's captions, but ShowOptionPanel shows only as many radios as
    // panelInputs gives.
    const QStringList captions = choiceCaptions(n, s.m_nUnit);
    for (int i = 0; i < captions.size(); ++i) {
        m_choiceRadios[i]->setText(captions[i]);
    }
    // The picture is set after ShowOptionPanel, which cleared it to kEmptyPreview.
    m_btnPreview->setPicture(optionPreview(n));
}

void CPrinterSetting::OnKillfocusValue() {
    // Skipped while a commit is already running, while ShowOptionPanel rewrites the controls, for
    // options without a value box, and while the box is disabled because its option is unticked.
    if (m_bCommitting || m_bRewriting || !isValueOption(m_settings.m_nCurOption) ||
        !m_valueEdit->isEnabled()) {
        return;
    }
    const QScopedValueRollback committing(m_bCommitting, true);
    // A refused read has already shown its message and left m_nEditValue unchanged.
    const bool integer = readControls();
    // Text that is not a number leaves m_nEditValue as it was, and that number is committed.
    const std::optional<QString> rangeMessage = commitEditValue(m_settings);
    if (rangeMessage) {
        prompter().showMessage(*rangeMessage);
        returnFocusToValueBox();
    }
    // Settled needs both an integer and a value inside the limits; anything else makes acceptClick
    // refuse later clicks.
    m_boxState = integer && !rangeMessage ? BoxState::Settled : BoxState::Rejected;
}

void CPrinterSetting::OnUnitClicked(int unit) {
    // idClicked also fires for the radio that is already checked, and that click is ignored here.
    if (!acceptClick() || unit == m_settings.m_nUnit) {
        return;
    }
    // readControls stores the new unit, since its radio is already checked.
    if (!readControls()) {
        writeButtons();
        return;
    }
    ShowUnitLabel();
    // The value is reloaded for the current option in the new unit.
    ShowOptionValue(m_settings.m_nCurOption);
    writeControls();
}

void CPrinterSetting::OnChoiceClicked() {
    if (!acceptClick() || !readControls()) {
        writeButtons();
        return;
    }
    // A picture of 0 leaves the current preview in place.
    if (const int picture = commitChoice(m_settings)) {
        m_btnPreview->setPicture(picture);
    }
}

void CPrinterSetting::OnModifyDate() {
    if (!acceptClick()) {
        return;
    }
    m_dtTime->setDisplayFormat(QString::fromLatin1(kDateFormat));
    // The range is set again because the time-only format pinned the picker to one day.
    setPickerRange(m_dtTime);
    m_dtTime->setCalendarPopup(true);
    m_settings.m_dwPickerStyle = kPickerDateStyle;
}

void CPrinterSetting::OnModifyTime() {
    if (!acceptClick()) {
        return;
    }
    // The time format is shown without the calendar popup.
    m_dtTime->setCalendarPopup(false);
    m_dtTime->setDisplayFormat(QString::fromLatin1(kTimeFormat));
    m_settings.m_dwPickerStyle = kPickerTimeStyle;
}

void CPrinterSetting::OnDatetimeChange() {
    // Runs without acceptClick because it also follows changes made by code; the time is stored as
    // seconds since the epoch.
    m_settings.m_timeSetting = m_dtTime->dateTime().toSecsSinceEpoch();
    m_timeText->setText(timeSettingText(m_settings.m_timeSetting));
}

void CPrinterSetting::OnControlStateClicked() {
    // These controls carry no extra state, so reading them into m_settings is all that is needed.
    if (!acceptClick() || !readControls()) {
        writeButtons();
    }
}

void CPrinterSetting::OnPrinterModelButton() {
    if (!acceptClick()) {
        return;
    }
    PrinterSettings& s = m_settings;
    // The dialog gets the ini-read flag, the model name, the current model and the label text
    // shown.
    CSelectPrinter dlg(s.m_bIniRead, s.m_strModelName, s.m_nModel, m_modelLabel->text(), this);
    if (dlg.exec() != QDialog::Accepted) {
        return;
    }
    // changeModel reports whether the model actually changed; only then are the selections reset,
    // without asking.
    const bool changed = changeModel(s, dlg.m_nSelModel);
    ShowModelName();
    ApplyAvailability();
    SetPanelCaption();
    ShowOptionPanel();
    if (changed) {
        ResetSelections(false);
    }
}

void CPrinterSetting::OnLanguageButton() {
    PrinterSettings& s = m_settings;
    // The old language lets the reset below run only on a real change.
    const int old = s.m_nLanguage;
    if (s.m_bInitDone) {
        if (!acceptClick()) {
            return;
        }
        CSelectLanguage dlg(s.m_nLanguage, this);
        if (dlg.exec() != QDialog::Accepted) {
            return;
        }
        s.m_nLanguage = dlg.m_nSelect;
        // Option 0 is not a valid option, so ShowOptionPanel shows the empty page until an option
        // is clicked.
        s.m_nCurOption = 0;
        ApplyAvailability();
        SetPanelCaption();
        ShowOptionPanel();
    }
    m_languageLabel->setText(languageName(s.m_nLanguage));
    if (s.m_nLanguage != old) {
        ResetSelections(false);
    }
}

void CPrinterSetting::OnInterfaceButton() {
    PrinterSettings& s = m_settings;
    if (s.m_bInitDone) {
        if (!acceptClick()) {
            return;
        }
        CSelectWhere dlg(s.m_nInterface, this);
        if (dlg.exec() != QDialog::Accepted) {
            return;
        }
        s.m_nInterface = dlg.m_nSelect;
    }
    m_interfaceLabel->setText(interfaceName(s.m_nInterface));
    // The serial button and the protocol row depend on the interface; the row keeps its place
    // while hidden.
    const bool serial = isSerialInterface(s.m_nInterface);
    m_serialButton->setEnabled(serial);
    m_protocolCaption->setVisible(serial);
    m_protocolLabel->setVisible(serial);
}

void CPrinterSetting::OnSerialButton() {
    if (!acceptClick()) {
        return;
    }
    // The dialog starts from the current serial settings and the port name for the interface; the
    // settings are replaced only when the dialog is accepted.
    CSerialSetting dlg(serialPortName(m_settings.m_nInterface), m_settings.m_Serial, this);
    if (dlg.exec() != QDialog::Accepted) {
        return;
    }
    m_settings.m_Serial = dlg.m_Setting;
    ShowProtocol();
}

void CPrinterSetting::OnSend() {
    // Nothing is sent while the value box holds a number that could not be committed.
    if (!acceptClick() || !readControls()) {
        writeButtons();
        return;
    }
    // The command is built from m_settings after readControls has brought it up to date.
    CPrinterCommand command(m_settings);
    const int result = command.BuildAndSend();
    // The result code and the interface together choose the message shown.
    prompter().showMessage(sendResultMessage(result, m_settings.m_nInterface));
}

void CPrinterSetting::OnReset() {
    // Unlike the resets after a model or language change, this one asks for confirmation.
    ResetSelections(true);
}
