#pragma once

#include "presets/shortforms.h"

namespace ScribantTest {

// Lists written as text in tests: one "abbreviation -> long form" per line.
// The abbreviation keeps its blanks, so " x -> y" names the key " x".
CShortforms ListFromText(const QString& text);
QString ListToText(const CShortforms& list);

} // namespace ScribantTest
