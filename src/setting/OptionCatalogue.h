#pragma once

#include <QString>
#include <QStringList>

// The twenty options as the operator sees them: check-box ids and captions, the description,
// label and remark texts, the captions of their choices and their preview pictures. One table,
// read by the page and by the command-line companion.

// Picture ids of the preview button. 108 is the empty frame shown when there is nothing to show.
inline constexpr int kEmptyPreview = 108;

// The resource id of option n's check box (1084 for option 1, 1037 for option 18, ...).
int optionCheckBoxId(int n);

// "1. Label Length" ... "20. Label Width"; empty outside 1..20.
QString optionCaption(int n);

// The texts that go into the description, label and remark controls; an option without a remark
// gives an empty string.
QString optionDescription(int n);
QString optionLabel(int n);
QString optionRemark(int n);

// The captions of option n's choice radios, first radio first, in display unit `unit` (only
// option 18's captions depend on it). Empty for value and date-time options.
QStringList choiceCaptions(int n, int unit);

// The picture shown when option n becomes current.
int optionPreview(int n);

// The picture after choice `choice` of option n was clicked, or 0 when a choice does not change
// the picture (only option 11's pictures follow its choice).
int choicePreview(int n, int choice);

// Every picture id the catalogue can show, for the resources and their tests.
QList<int> previewIds();

// Resource path of picture `id`, ":/preview/110.svg".
QString previewPath(int id);
