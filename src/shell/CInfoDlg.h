#pragma once
// The about box "Info über ZEVA": the program's picture and version text.
#include "ui/SchirmDialog.h"

namespace zeva {

class CInfoDlg : public SchirmDialog {
public:
    CInfoDlg(const QString& version, QWidget* parent = nullptr);
};

} // namespace zeva
