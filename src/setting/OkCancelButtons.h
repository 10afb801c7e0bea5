#pragma once

class QDialog;
class QDialogButtonBox;

// The "&OK" (default) and "&Cancel" buttons of the selection dialogs, wired to the dialog's
// accept() and reject(), with the object names tests address them by.
QDialogButtonBox* okCancelButtons(QDialog* dialog);
