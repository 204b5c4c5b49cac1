#include "results/CSchichtquelle.h"

#include <algorithm>
#include <climits>
#include <set>

namespace zeva {

SanierungsPlatzierung PlatziereSanierungsschichten(std::size_t anzahl, const std::vector<SanierungsSchicht>& schichten,
                                                   std::optional<std::size_t> luftschicht,
                                                   std::optional<std::size_t> hinterlueftung)
{
    SanierungsPlatzierung ergebnis;
    std::vector<SchichtEinfuegung>& einfuegungen = ergebnis.Einfuegungen;
    std::set<int> platziert;
    // The layers the measure goes among: up to the first rear ventilation,
    // which every insertion moves one place on.
    long long n = static_cast<long long>(hinterlueftung && *hinterlueftung < anzahl ? *hinterlueftung : anzahl);

    auto ersteMitCode = [&](int code) -> std::optional<std::size_t> {
        for (std::size_t k = 0; k < schichten.size(); ++k)
            if (schichten[k].Position == code)
                return k;
        return std::nullopt;
    };

    // The core fill first, while the air layer still stands where the
    // existing build-up has it.
    if (const std::optional<std::size_t> fuellung = ersteMitCode(0)) {
        if (luftschicht && *luftschicht < anzahl)
            einfuegungen.push_back({*luftschicht, *fuellung, true});
        else
            ergebnis.FuellungOhneLuftschicht = true;
    }

    // Walks one series from `erster` in steps of `schritt` while the code lies
    // in [min, max] and some layer carries it; `index` gives the position for a
    // code in a list of the current length.
    auto reihe = [&](int erster, int schritt, int min, int max, auto index) {
        for (long long code = erster; code >= min && code <= max; code += schritt) {
            const int c = static_cast<int>(code);
            const std::optional<std::size_t> k = ersteMitCode(c);
            // A code that an earlier series already placed ends this one too:
            // the same layer must not go in twice.
            if (!k || !platziert.insert(c).second)
                break;
            const long long i = std::clamp(index(code, n), 0LL, n);
            einfuegungen.push_back({static_cast<std::size_t>(i), *k, false});
            ++n;
        }
    };

    reihe(1, 1, 1, 9, [](long long c, long long count) { return count - c; });
    reihe(-1, -1, INT_MIN, -1, [](long long, long long count) { return count; });
    reihe(9, -1, 1, 9, [](long long c, long long) { return 10 - c; });
    reihe(11, 1, 11, INT_MAX, [](long long, long long) { return 0LL; });
    return ergebnis;
}

} // namespace zeva
