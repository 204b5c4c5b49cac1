#pragma once
// Where a German word may be hyphenated at the end of a printed line: at the
// borders of its syllables, found by the rules of the spelling (a consonant
// between two vowels begins the next syllable, of several only the last,
// "ch", "ck" and "sch" count as one; a pair such as "bl" or "schr" begins a
// syllable together, and so does "st" after a compound's consonants).
// Compounds whose second part begins with a vowel may be cut off by a
// letter; a syllable is never cut inside.
#include <QString>

#include <vector>

namespace zeva {

// The places inside `wort` where a line may break, each the index of the
// letter that would begin the next line, ascending; none in a word with a
// figure, and none that would leave fewer than two letters on either side.
std::vector<int> Silbengrenzen(const QString& wort);

} // namespace zeva
