#pragma once
// One layer of a renovation measure, as its layer text describes it.
#include <string>
#include <string_view>
#include <vector>

namespace zeva {

struct SanierungsSchicht {
    std::string Name;
    // Where the layer goes into the existing build-up: 1, 2, … before the
    // outermost layer; −1, −2, … after it; 9, 8, … after the innermost layer;
    // 11, 12, … in front of it. Any other code places nothing.
    int Position = 0;
    double Dicke = 0;  // m
    double Lambda = 0; // W/(m·K)
    double Mu = 0;     // water-vapour diffusion resistance factor
};

// The layers of a measure's layer text ("name/ code/ d/ λ/ µ", one entry
// per layer, entries joined by ";"), as the Glaser check reads them: a
// field that holds no number reads 0, blank entries are skipped.
std::vector<SanierungsSchicht> LeseSanierungsschichten(std::string_view text);

} // namespace zeva
