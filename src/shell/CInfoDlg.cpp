/*
 * Lays out the about box top to bottom: the program picture, the given version text in a bold font
 * 1.2 times the label's size, a wrapped note, a stretch, then a right-aligned OK that accepts.
 */
#include "shell/CInfoDlg.h"

#include "shell/ShellRessourcen.h"
#include "ui/SteuerelementId.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zeva {

CInfoDlg::CInfoDlg(const QString& version, QWidget* parent) : SchirmDialog(parent)
{
    LadeShellRessourcen();
    setObjectName(QStringLiteral("CInfoDlg"));
    setWindowTitle(QStringLiteral("Info über ZEVA"));

    auto* bild = new QLabel(this);
    SetzeId(bild, 242);
    bild->setPixmap(QIcon(QStringLiteral(":/zeva/bilder/zeva.svg")).pixmap(160, 160));
    bild->setAlignment(Qt::AlignCenter);

    auto* text = new QLabel(version, this);
    SetzeId(text, 1328);
    text->setAlignment(Qt::AlignCenter);
    QFont gross = text->font();
    // Scales from the label's current point size, so 9 pt becomes 10.8 pt.
    gross.setPointSizeF(gross.pointSizeF() * 1.2);
    gross.setBold(true);
    text->setFont(gross);

    auto* hinweis = new QLabel(QStringLiteral("Heizenergiebedarf bestehender Wohngebäude und Vergleich von "
                                              "Sanierungsvarianten."),
                               this);
    hinweis->setAlignment(Qt::AlignCenter);
    hinweis->setWordWrap(true);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetzeId(ok, 1);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* knoepfe = new QHBoxLayout;
    // Only a leading stretch, so OK sits at the right edge, unlike the centred button of the
    // resolution warning.
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bild);
    layout->addWidget(text);
    layout->addWidget(hinweis);
    layout->addStretch(1);
    layout->addLayout(knoepfe);
    // Starting size 480 × 360; the layout may still enlarge it.
    resize(480, 360);
}

} // namespace zeva
