#pragma once

#include "presets/shortforms.h"

#include <QRandomGenerator>
#include <QString>
#include <QVariantMap>

#include <array>

// Made-up abbreviation lists for the benchmarks: abbreviations of one to three
// short words of consonant-heavy syllables, long forms of one to four words.
// The same generator state always gives the same entries.
namespace BenchLists {

inline QString Syllables(QRandomGenerator& random, int count)
{
    static const char consonants[] = "bcdfghjklmnprstvwz";
    static const char vowels[] = "aeiou";
    QString word;
    for (int i = 0; i < count; ++i) {
        word += QLatin1Char(consonants[random.bounded(int(sizeof(consonants) - 1))]);
        if (random.bounded(3) != 0)
            word += QLatin1Char(vowels[random.bounded(int(sizeof(vowels) - 1))]);
    }
    return word;
}

// Mostly one word, sometimes two or three; words tells how many.
inline QString Abbreviation(QRandomGenerator& random, int* words = nullptr)
{
    const int count = random.bounded(10) < 7 ? 1 : (random.bounded(2) ? 2 : 3);
    QString key = Syllables(random, 1 + int(random.bounded(3)));
    for (int i = 1; i < count; ++i)
        key += QLatin1Char(' ') + Syllables(random, 1 + int(random.bounded(2)));
    if (words)
        *words = count;
    return key;
}

inline QString LongForm(QRandomGenerator& random)
{
    QString longForm;
    const int words = 1 + int(random.bounded(4));
    for (int i = 0; i < words; ++i)
        longForm += (i ? QStringLiteral(" ") : QString()) + Syllables(random, 2 + int(random.bounded(3)));
    return longForm;
}

// Hands a list over as the program loads it from the settings file, entry by
// entry in ascending order.
inline void LoadAsFromSettingsFile(CShortforms& list)
{
    const QVariantMap map = ShortformsToVariantMap(list);
    VariantMapToShortforms(&list, map, false);
}

} // namespace BenchLists
