#pragma once
// Where a test leaves the pictures it takes of its windows: its own
// temporary folder, so that two runs on one machine never write the same
// file. A developer who wants to look at them names a folder of their own in
// ZEVA_BILDER_ORDNER.
#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace zeva::test {

inline QString Ausgabedatei(const QString& name)
{
    const QByteArray ordner = qgetenv("ZEVA_BILDER_ORDNER");
    const QString basis =
        ordner.isEmpty() ? QString::fromStdString(ProcessTempDir().string()) : QString::fromLocal8Bit(ordner);
    return QDir(basis).filePath(name);
}

// Saves a picture of the widget, as it would be drawn now, under that name.
inline void Foto(QWidget* w, const QString& name)
{
    const QImage bild = w->grab().toImage();
    ASSERT_FALSE(bild.isNull());
    EXPECT_TRUE(bild.save(Ausgabedatei(name)));
}

} // namespace zeva::test
