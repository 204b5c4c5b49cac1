/*
 * File dialogs for opening and saving projects. The start folder is chosen in order: the project's
 * folder, then the last chosen folder kept in QSettings, then the home folder. A candidate folder
 * is skipped if it does not exist or lies inside the program's folder. A Waehler installed with
 * SetzeWaehler takes the place of the QFileDialog. Every file that is chosen, whether through a
 * Waehler or the dialog, has its folder recorded.
 */
#include "shell/Dateiauswahl.h"

#include "model/Zahlentext.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace zeva {

namespace {

Dateiauswahl::Waehler*& Aktuell()
{
    // Null until SetzeWaehler installs one; shared by every call in the process.
    static Dateiauswahl::Waehler* waehler = nullptr;
    return waehler;
}

constexpr const char* LetzterOrdnerEintrag = "Dateiauswahl/LetzterOrdner";

// The program's folder and every folder inside it.
bool ImProgrammordner(const QString& ordner)
{
    const QString programm = QString::fromStdString(ProgrammOrdner());
    // With no known program folder, no folder is excluded.
    if (programm.isEmpty())
        return false;
    const QString p = QDir(programm).canonicalPath();
    const QString o = QDir(ordner).canonicalPath();
    // The separator stops a sibling counting as inside: with program "/opt/zeva",
    // "/opt/zeva/Report" is inside but "/opt/zevaX" is not. canonicalPath is empty for a missing
    // folder, so that case fails.
    return !p.isEmpty() && (o == p || o.startsWith(p + QLatin1Char('/')));
}

bool Taugt(const QString& ordner)
{
    return !ordner.isEmpty() && QFileInfo(ordner).isDir() && !ImProgrammordner(ordner);
}

// The folder of a chosen file is the one the next dialog opens in when no
// project tells.
QString Gewaehlt(const QString& datei)
{
    // An empty name means the dialog was cancelled; the stored folder stays as it was.
    if (!datei.isEmpty()) {
        QSettings profil;
        profil.setValue(QString::fromLatin1(LetzterOrdnerEintrag), QFileInfo(datei).absolutePath());
    }
    return datei;
}

} // namespace

QStringList Dateiauswahl::OeffnenFilter()
{
    // The XML form first, the older binary form second.
    return {QStringLiteral("Vyk-ZEVA Dokument (*.vza)"), QStringLiteral("ZEVA Dokument (*.zva)"),
            QStringLiteral("Alle Dateien (*.*)")};
}

QStringList Dateiauswahl::SpeichernFilter()
{
    return {QStringLiteral("Vyk-ZEVA Dokument (*.vza)"), QStringLiteral("Alle Dateien (*.*)")};
}

Dateiauswahl::Waehler* Dateiauswahl::SetzeWaehler(Waehler* waehler)
{
    // The previous Waehler is returned so the caller can put it back.
    Waehler* vorher = Aktuell();
    Aktuell() = waehler;
    return vorher;
}

QString Dateiauswahl::Startordner(const QString& projekt)
{
    if (!projekt.isEmpty()) {
        const QFileInfo info(projekt);
        // A relative project path names no folder and falls through to the stored one.
        if (info.isAbsolute() && Taugt(info.absolutePath()))
            return info.absolutePath();
    }
    const QString letzter = QSettings().value(QString::fromLatin1(LetzterOrdnerEintrag)).toString();
    if (Taugt(letzter))
        return letzter;
    return QDir::homePath();
}

QString Dateiauswahl::Oeffnen(QWidget* eltern, const QStringList& filter, const QString& projekt)
{
    const QString ordner = Startordner(projekt);
    if (Waehler* w = Aktuell())
        return Gewaehlt(w->Oeffnen(eltern, filter, ordner));
    QFileDialog dialog(eltern);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filter);
    dialog.setDirectory(ordner);
    // Cancel and an empty selection both give an empty string, which callers read as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return Gewaehlt(dialog.selectedFiles().constFirst());
}

QString Dateiauswahl::Speichern(QWidget* eltern, const QString& vorschlag, const QStringList& filter,
                                const QString& endung, const QString& projekt)
{
    // A proposal with its folder lies beside the project.
    const QFileInfo info(vorschlag);
    // A proposal with its own folder wins over projekt. "/home/a/Haus.vza" starts in /home/a if
    // that folder qualifies, while "Haus.vza" uses projekt's folder.
    const QString ordner = Startordner(info.isAbsolute() ? vorschlag : projekt);
    if (Waehler* w = Aktuell())
        return Gewaehlt(w->Speichern(eltern, vorschlag, filter, ordner));
    QFileDialog dialog(eltern);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filter);
    // Added when the user types a name without an extension.
    dialog.setDefaultSuffix(endung);
    dialog.setDirectory(ordner);
    // Only the file name is preselected, because the folder was already set with setDirectory.
    dialog.selectFile(info.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return Gewaehlt(dialog.selectedFiles().constFirst());
}

} // namespace zeva
