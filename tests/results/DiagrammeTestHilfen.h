#pragma once
// What the tests of the charts and the Glaser diagram share: the started
// program with a computed house, the text of a printed PDF, and the runs of
// colour in a picture.
#include "shell/RahmenTestHilfen.h"
#include "support/Ausgabedatei.h"
#include "support/PdfText.h"

#include "model/Energiebilanz.h"
#include "model/Haus.h"
#include "model/VariantenTestHaus.h"
#include "model/Zahlentext.h"
#include "results/CBedarfDlg.h"
#include "results/CEnergiebilanzDlg.h"
#include "results/Ergebnisseiten.h"
#include "results/ReportTestHilfen.h"
#include "results/CGlaser.h"
#include "results/CGlaserDlg.h"
#include "results/CSankeyDlg.h"
#include "results/Zeichenflaeche.h"
#include "shell/CAnsichtDlg.h"
#include "ui/SteuerelementId.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QScreen>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace zeva::diagramme {

using diagramm::Bereich;
using diagramm::Ganz;

const QColor Weiss(255, 255, 255);

using test::Foto;

inline QString PdfText(const QString& datei, const QStringList& optionen = {})
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), QStringList(optionen) << datei << QStringLiteral("-"));
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The y of the first word `wort` in the -bbox output (-1 when missing).
inline double BboxY(const QString& html, const QString& wort)
{
    const QRegularExpression muster(QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\"[^>]*>") +
                                    QRegularExpression::escape(wort) + QStringLiteral("</word>"));
    const QRegularExpressionMatch treffer = muster.match(html);
    return treffer.hasMatch() ? treffer.captured(1).toDouble() : -1;
}

// The started program with the reference house at the end of the input and
// one variant that insulates the wall.
class Diagramme : public test::GestartetesProgramm {
protected:
    void SetUp() override
    {
        test::GestartetesProgramm::SetUp();
        if (HasFatalFailure())
            return;
        test::ReferenzHausMitKessel(H());
        H().Beschreibung = "Referenzhaus";
        H().NeueVariante(true, rahmen->Optionen());
        H().m_aWand[0].m_aSan[1] = test::OpakeMassnahme<DSWand>("Außendämmung", 0.3, DSBauteilOpaque::Aussen);
        HausAnbindung::SetzePhase(H(), 19);
        rahmen->AktualisiereSeiten();
    }

    void TearDown() override
    {
        CBedarfDlg::SetzeGrafik({});
        test::GestartetesProgramm::TearDown();
    }

    Haus& H() const { return Dok().HausRef(); }

    // The chart drawn as the dialog of 800 × 600 draws it: the chart right
    // of the control column (area B), the legend in the column.
    static constexpr Bereich B{185, 0, 615, 600};
    static QImage Bild(CEnergiebilanzDlg& dlg, QStringList* texte = nullptr)
    {
        QImage bild(800, 600, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter painter(&bild);
        Zeichenflaeche z(painter);
        z.SetzeTextprotokoll(texte);
        dlg.Zeichne(z, B, Bereich{0, 250, 150, 500}, false);
        return bild;
    }

    // The texts the Sankey window draws for the house into w × h (the
    // picture, when asked for, into `bild`).
    static QStringList Fenstertexte(const CSankeyDlg& fenster, const Haus& haus, int w, int h, QImage* bild = nullptr)
    {
        QImage leinwand(w, h, QImage::Format_RGB32);
        QPainter painter(&leinwand);
        Zeichenflaeche z(painter);
        QStringList texte;
        z.SetzeTextprotokoll(&texte);
        fenster.SankeyDiagramm(z, haus, w, h);
        painter.end();
        if (bild)
            *bild = leinwand;
        return texte;
    }

    template <class T = QWidget>
    static T* Element(QWidget* dlg, int id)
    {
        T* e = FindeId<T>(dlg, id);
        EXPECT_NE(e, nullptr) << id;
        return e;
    }
};

// The thickness of the band around (x, y): the distance between the
// outlines that bound the run of pixels that are not white.
inline int Lauf(const QImage& bild, int x, int y)
{
    auto farbig = [&](int yy) { return yy >= 0 && yy < bild.height() && QColor(bild.pixel(x, yy)) != Weiss; };
    int oben = y, unten = y;
    while (farbig(oben - 1))
        --oben;
    while (farbig(unten + 1))
        ++unten;
    return unten - oben;
}

} // namespace zeva::diagramme
