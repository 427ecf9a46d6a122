#pragma once

#include "mainwindow/startup.h"

#include <QString>
#include <QTranslator>

namespace ScribantTest {

// The program's catalogues for one locale, installed as the program installs
// them at start; they leave the application again when this object goes.
class CProgramLanguage
{
public:
    explicit CProgramLanguage(const QString& locale) { LoadTranslations(m_program, m_toolkit, m_additions, locale); }

private:
    QTranslator m_program;
    QTranslator m_toolkit;
    QTranslator m_additions;
};

} // namespace ScribantTest
