#include "tests/common/testsupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace ScribantTest {

void failOnConnectionWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(
        "^(QObject::connect|QMetaObject::connectSlotsByName|QObject::disconnect)")));
}

void sandboxHome(const QTemporaryDir& dir)
{
    const QString root = dir.path();
    QDir().mkpath(root + QStringLiteral("/config"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("HOME", QFile::encodeName(root));
    QStandardPaths::setTestModeEnabled(true);
}

} // namespace ScribantTest
