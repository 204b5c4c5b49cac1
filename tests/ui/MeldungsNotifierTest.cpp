// The model's notifier reaches the user through the message service.
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "platform/SkriptMeldungen.h"
#include "support/Ausgabedatei.h"
#include "ui/MeldungsNotifier.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace zeva {
namespace {

TEST(MeldungsNotifier, MessagesAndQuestionsGoThroughTheMessageService)
{
    SkriptMeldungen skript{QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::No, QMessageBox::Yes};
    MeldungsNotifier notifier;
    Notifier& n = notifier;
    n.Nachricht("Datei klima.rdt fehlt.", Notifier::Art::Fehler);
    n.Nachricht("Hinweis", Notifier::Art::Information);
    n.Nachricht("Achtung", Notifier::Art::Warnung);
    EXPECT_FALSE(n.Frage("Für Änderungen am bestehenden Gebäude müssen alle Varianten gelöscht werden."));
    EXPECT_TRUE(n.Frage("Nochmal?"));

    ASSERT_EQ(skript.Anfragen().size(), 5u);
    EXPECT_EQ(skript.Anfragen()[0].text, QString("Datei klima.rdt fehlt."));
    EXPECT_EQ(skript.Anfragen()[0].symbol, Meldung::Symbol::Stopp);
    EXPECT_EQ(skript.Anfragen()[1].symbol, Meldung::Symbol::Information);
    EXPECT_EQ(skript.Anfragen()[2].symbol, Meldung::Symbol::Ausruf);
    const auto& frage = skript.Anfragen()[3];
    EXPECT_EQ(frage.knoepfe, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(frage.symbol, Meldung::Symbol::Ausruf);
    EXPECT_EQ(frage.titel, QString("ZEVA"));
    EXPECT_EQ(skript.Ungeplant(), 0);
}

// Deleting every variant cannot be undone: the question has No as its default
// button, so that Enter keeps the variants. Deleting one variant, a dormer or
// the 3D input asks the same way.
TEST(MeldungsNotifier, TheQuestionThatDeletesAllVariantsDefaultsToNo)
{
    SkriptMeldungen skript; // nothing planned: the box answers with its default, as Enter does
    Haus h;
    h.NeueVariante(true, DOptionen());
    h.NeueVariante(true, DOptionen());
    MeldungsNotifier notifier;
    EXPECT_FALSE(h.BestandAendernErlaubt(true, notifier));
    EXPECT_EQ(h.Varianten, 2);
    ASSERT_EQ(skript.Anfragen().size(), 1u);
    const auto& frage = skript.Anfragen()[0];
    EXPECT_EQ(frage.text, QString("Für Änderungen am bestehenden Gebäude müssen alle\nSanierungsvarianten "
                                  "gelöscht werden. Jetzt löschen?"));
    EXPECT_EQ(frage.knoepfe, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(frage.vorgabe, QMessageBox::No);

    // The real box has the same default button.
    std::unique_ptr<QMessageBox> box = Meldung::ErzeugeBox(frage);
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->standardButton(box->defaultButton()), QMessageBox::No);
    EXPECT_EQ(box->defaultButton()->text(), QString("Nein"));
    box->show();
    EXPECT_TRUE(box->grab().save(test::Ausgabedatei(QStringLiteral("zeva-loeschfrage-varianten.png"))));
}

} // namespace
} // namespace zeva
