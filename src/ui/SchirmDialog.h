#pragma once
// The base of every dialog of the program, a window of its own: each time
// it is shown it fits onto the work area of its screen with the frame the
// window system puts around it (PasseInArbeitsbereich), measured against
// the window that opened it; on a screen too small for its content, the
// content scrolls and its buttons stay in view.
#include <QDialog>

namespace zeva {

class SchirmDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    // Derived dialogs that set up their content when shown do so before
    // they call this.
    void showEvent(QShowEvent* ereignis) override;
};

} // namespace zeva
