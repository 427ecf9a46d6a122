/*
 * Tests the territory first and falls back to the language, so a listed territory or a listed
 * language alone gives true.
 */
#include "mainwindow/nosavemode.h"

#include <QLocale>

bool IsNoSaveLocale(const QLocale& locale)
{
    switch (locale.territory()) {
    case QLocale::Denmark:
    case QLocale::Finland:
    case QLocale::Sweden:
        return true;
    default:
        break;
    }
    switch (locale.language()) {
    case QLocale::Danish:
    case QLocale::Finnish:
    case QLocale::Swedish:
        return true;
    default:
        return false;
    }
}
