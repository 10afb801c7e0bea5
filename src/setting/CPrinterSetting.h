#pragma once

#include <QHash>
#include <array>

#include "app/SheetPage.h"
#include "setting/PrinterSettings.h"

class QButtonGroup;
class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class PreviewButton;
class ValueBox;

// The Printer Setting page (dialog 102): the twenty option check boxes, the command-setting panel
// where the current option is edited, the unit and control-type radios, Send, and the printer,
// language and interface block with its selection dialogs. Owns the settings record for the
// program's life; the decisions live in the core library, the page shows them and forwards
// events. Writes the installation folder back to the per-user store when it is destroyed.
class CPrinterSetting : public SheetPage {
    Q_OBJECT
public:
    explicit CPrinterSetting(const QString& mainPath, QWidget* parent = nullptr);
    ~CPrinterSetting() override;

    PrinterSettings& settings() { return m_settings; }
    const PrinterSettings& settings() const { return m_settings; }

    // The control with resource id `id` (1046 is the value box, 1084 option 1's check box, ...);
    // nullptr for an id the page does not have.
    QWidget* control(int id) const { return m_controls.value(id); }

    // Reads every control into the record, in the exchange order; stops at the value box with
    // "Please enter an integer." when it does not hold a whole number. True when all was read.
    bool readControls();
    // Shows every field of the record in its control.
    void writeControls();

    void ShowModelName();
    void ShowUnitLabel();
    void ShowProtocol();
    void ApplyAvailability();
    void SetPanelCaption();
    void ShowOptionPanel();
    void ShowOptionValue(int n);
    void UpdateLimits();
    void ResetSelections(bool confirm);

    // Handlers of the page's controls.
    void OnOptionClicked(int n);
    void OnKillfocusValue();
    void OnUnitClicked(int unit);
    void OnChoiceClicked();
    void OnModifyDate();
    void OnModifyTime();
    void OnDatetimeChange();
    void OnControlStateClicked();
    void OnPrinterModelButton();
    void OnLanguageButton();
    void OnInterfaceButton();
    void OnSerialButton();
    void OnSend();

    // The sheet was cancelled: ask whether to clear all selections.
    void OnReset() override;

private:
    // Where the value box stands: showing what the record holds (or a number committed from it),
    // edited since, or holding text whose commit failed.
    enum class BoxState { Settled, Edited, Rejected };

    void buildPage();
    QWidget* buildOptionsGroup();
    QWidget* buildPanel();
    QWidget* buildSideColumn();
    QWidget* buildSelectionBlock();
    template <typename W>
    W* add(int id, W* widget, const QString& name);

    // Commits an edited value box first; false when the box holds text whose commit failed: then
    // the buttons show the record again, so the click that took the focus does nothing, and the
    // operator is back in the box.
    bool acceptClick();
    void writeButtons();
    void setValueText(const QString& text);
    void returnFocusToValueBox();

    QString m_strMainPath;
    PrinterSettings m_settings;
    QHash<int, QWidget*> m_controls;

    std::array<QCheckBox*, kOptionCount> m_optionChecks{};
    std::array<QRadioButton*, 8> m_choiceRadios{};
    QGroupBox* m_panel = nullptr;
    QLabel* m_description = nullptr;
    QLabel* m_remark = nullptr;
    QLabel* m_inputLabel = nullptr;
    ValueBox* m_valueEdit = nullptr;
    QLabel* m_unitLabel = nullptr;
    QLabel* m_limitsText = nullptr;
    QDateTimeEdit* m_dtTime = nullptr;
    QRadioButton* m_modifyDate = nullptr;
    QRadioButton* m_modifyTime = nullptr;
    QLabel* m_timeText = nullptr;
    QLabel* m_timeLabel = nullptr;
    QStackedWidget* m_inputs = nullptr;
    PreviewButton* m_btnPreview = nullptr;
    QCheckBox* m_testCommand = nullptr;
    QPushButton* m_send = nullptr;
    QButtonGroup* m_unitGroup = nullptr;
    QButtonGroup* m_choiceGroup = nullptr;
    QButtonGroup* m_dateOrTimeGroup = nullptr;
    QButtonGroup* m_controlGroup = nullptr;
    QLabel* m_modelLabel = nullptr;
    QLabel* m_languageLabel = nullptr;
    QLabel* m_interfaceLabel = nullptr;
    QLabel* m_protocolCaption = nullptr;
    QLabel* m_protocolLabel = nullptr;
    QPushButton* m_serialButton = nullptr;

    BoxState m_boxState = BoxState::Settled;
    bool m_bCommitting = false;  // OnKillfocusValue is running: it cannot re-enter itself
    bool m_bRewriting = false;   // the page itself is rewriting the panel
};
