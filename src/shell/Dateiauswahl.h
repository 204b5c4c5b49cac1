#pragma once
// The file dialogs of the program go through this service, so that a test
// can put a scripted chooser in place of the real dialog (a modal dialog
// would block the test), as the message service does for message boxes.
//
// Every dialog opens in the project's folder, else in the folder last used
// in one of them (kept in the settings), else in the user's home; never in
// the program's own folder, beside the program and its data-base templates,
// where nothing of the user's belongs.
#include <QString>
#include <QStringList>

class QWidget;

namespace zeva {

class Dateiauswahl {
public:
    class Waehler {
    public:
        virtual ~Waehler() = default;
        // A path, or an empty text when the user cancels. `ordner` is the
        // folder the dialog opens in.
        virtual QString Oeffnen(QWidget* eltern, const QStringList& filter, const QString& ordner) = 0;
        virtual QString Speichern(QWidget* eltern, const QString& vorschlag, const QStringList& filter,
                                  const QString& ordner) = 0;
    };

    // The file-open dialog: the file must exist. `projekt` is the path of
    // the project open (empty for a new one).
    static QString Oeffnen(QWidget* eltern, const QStringList& filter, const QString& projekt = {});
    // The save dialog: proposes the name of `vorschlag`; a proposal with a
    // folder names the project's folder. Adds the default suffix (".vza" for
    // projects) to a name without extension and asks before it overwrites a
    // file.
    static QString Speichern(QWidget* eltern, const QString& vorschlag, const QStringList& filter,
                             const QString& endung = QStringLiteral("vza"), const QString& projekt = {});

    // The folder a dialog opens in for the project at `projekt` (empty: none
    // or a new one), by the rule above.
    static QString Startordner(const QString& projekt);

    // Installs a chooser (nullptr: the real dialogs); returns the previous one.
    static Waehler* SetzeWaehler(Waehler* waehler);

    // The filters of the open and the save dialog.
    static QStringList OeffnenFilter();
    static QStringList SpeichernFilter();
};

} // namespace zeva
