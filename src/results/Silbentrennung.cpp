#include "results/Silbentrennung.h"

#include <QStringList>
#include <QStringView>

#include <algorithm>

namespace zeva {

namespace {

bool Vokal(QChar z)
{
    static const QString vokale = QStringLiteral("aeiouyäöüàáâèéêìíîòóôùúû");
    return vokale.contains(z.toLower());
}

// A piece of a run of letters: a vowel or vowels read as one sound, or a
// consonant ("sch", "ch" and "ck" as one).
struct Laut {
    int anfang;
    int laenge;
    bool vokal;
};

std::vector<Laut> Laute(const QString& klein)
{
    static const QStringList zweilaute = {QStringLiteral("ai"), QStringLiteral("au"), QStringLiteral("ei"),
                                          QStringLiteral("ey"), QStringLiteral("eu"), QStringLiteral("äu"),
                                          QStringLiteral("ie"), QStringLiteral("aa"), QStringLiteral("ee"),
                                          QStringLiteral("oo")};
    std::vector<Laut> laute;
    const int n = static_cast<int>(klein.size());
    for (int i = 0; i < n;) {
        if (Vokal(klein[i])) {
            int ende = i;
            while (ende < n && Vokal(klein[ende]))
                ++ende;
            // A run of vowels is one sound, but for a diphthong or long
            // vowel before a vowel of its own ("Bau-er", "Frei-e").
            if (ende - i >= 3 && zweilaute.contains(klein.mid(i, 2))) {
                laute.push_back({i, 2, true});
                laute.push_back({i + 2, ende - i - 2, true});
            } else {
                laute.push_back({i, ende - i, true});
            }
            i = ende;
            continue;
        }
        int laenge = 1;
        if (klein.mid(i, 3) == QStringLiteral("sch"))
            laenge = 3;
        else if (klein.mid(i, 2) == QStringLiteral("ch") || klein.mid(i, 2) == QStringLiteral("ck"))
            laenge = 2;
        laute.push_back({i, laenge, false});
        i += laenge;
    }
    return laute;
}

// Consonants that begin a syllable together ("Ver-gla-sung", "Dach-schrä-ge").
bool Anlaut(const QString& paar)
{
    static const QStringList paare = {
        QStringLiteral("bl"),   QStringLiteral("br"),   QStringLiteral("dr"),   QStringLiteral("fl"),
        QStringLiteral("fr"),   QStringLiteral("gl"),   QStringLiteral("gr"),   QStringLiteral("kl"),
        QStringLiteral("kr"),   QStringLiteral("pl"),   QStringLiteral("pr"),   QStringLiteral("tr"),
        QStringLiteral("schl"), QStringLiteral("schm"), QStringLiteral("schn"), QStringLiteral("schr"),
        QStringLiteral("schw")};
    return paare.contains(paar);
}

// The borders inside one run of letters, as indices into the run.
std::vector<int> GrenzenDesLaufs(const QString& lauf)
{
    const QString klein = lauf.toLower();
    const std::vector<Laut> laute = Laute(klein);
    std::vector<int> grenzen;
    std::size_t vorher = laute.size(); // the last vowel sound
    for (std::size_t i = 0; i < laute.size(); ++i) {
        if (!laute[i].vokal)
            continue;
        if (vorher < laute.size()) {
            const std::size_t konsonanten = i - vorher - 1;
            std::size_t erster = i; // the first sound of the new syllable
            if (konsonanten == 1) {
                erster = i - 1;
            } else if (konsonanten >= 2) {
                erster = i - 1;
                const QString paar =
                    klein.mid(laute[i - 2].anfang, laute[i - 1].anfang + laute[i - 1].laenge - laute[i - 2].anfang);
                // "st" begins the second part of a compound after a
                // consonant of the first ("Kunst-stoff", "Dämm-stoff"), not
                // a syllable of one word ("Fens-ter").
                if (Anlaut(paar) || (paar == QStringLiteral("st") && konsonanten >= 4))
                    erster = i - 2;
            }
            grenzen.push_back(laute[erster].anfang);
        }
        vorher = i;
    }
    // Two letters at least on either side of a break.
    const int n = static_cast<int>(lauf.size());
    grenzen.erase(std::remove_if(grenzen.begin(), grenzen.end(), [n](int g) { return g < 2 || g > n - 2; }),
                  grenzen.end());
    return grenzen;
}

} // namespace

std::vector<int> Silbengrenzen(const QString& wort)
{
    std::vector<int> grenzen;
    if (std::any_of(wort.begin(), wort.end(), [](QChar z) { return z.isDigit(); }))
        return grenzen;
    const int n = static_cast<int>(wort.size());
    for (int i = 0; i < n;) {
        if (!wort[i].isLetter()) {
            ++i;
            continue;
        }
        int ende = i;
        while (ende < n && wort[ende].isLetter())
            ++ende;
        for (int g : GrenzenDesLaufs(wort.mid(i, ende - i)))
            grenzen.push_back(i + g);
        i = ende;
    }
    return grenzen;
}

} // namespace zeva
