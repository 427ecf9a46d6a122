#pragma once

class QLocale;

// Whether the program runs without saving for this locale: its territory is
// Denmark, Finland or Sweden, or its language Danish, Finnish or Swedish
// (each tested on its own).
bool IsNoSaveLocale(const QLocale& locale);
