#include "tests/common/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// The folders of the program's own code and forms (tests name missing
// resources on purpose).
const QStringList kSourceFolders = {"platform", "presets",  "widgets",     "editor", "listpanes",
                                    "services", "importexport", "mainwindow", "forms"};

QString projectRoot()
{
    return QDir(QStringLiteral(QT_TESTCASE_SOURCEDIR)).absoluteFilePath(QStringLiteral(".."));
}

// Every resource path that a source file or a form names literally, as
// ":/...", "qrc:/..." or url(:/...) in a style sheet, with the file that
// names it. A path ending in "/"
// names a folder that file names are added to at run time.
QMultiMap<QString, QString> namedResourcePaths()
{
    static const QRegularExpression kPath(QStringLiteral(R"((?:[">(]|qrc)(:/[^"<\s)\\]+))"));
    QMultiMap<QString, QString> paths;
    const QDir root(projectRoot());
    for (const QString& folder : kSourceFolders) {
        QDirIterator it(root.filePath(folder), {"*.cpp", "*.h", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile source(file);
            if (!source.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(source.readAll());
            QSet<QString> named;
            for (const QRegularExpressionMatch& match : kPath.globalMatch(text))
                named.insert(match.captured(1));
            for (const QString& path : named)
                paths.insert(path, root.relativeFilePath(file));
        }
    }
    return paths;
}

} // namespace

class TestResourcePaths : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScribantTest::failOnConnectionWarnings(); }

    void namedResourcesExist_data()
    {
        QTest::addColumn<QString>("path");
        const auto paths = namedResourcePaths();
        QVERIFY2(!paths.isEmpty(), qPrintable("no resource paths found below " + projectRoot()));
        for (const QString& path : paths.uniqueKeys())
            QTest::addRow("%s in %s", qPrintable(path), qPrintable(paths.values(path).join(", "))) << path;
    }

    void namedResourcesExist()
    {
        QFETCH(QString, path);
        if (path.endsWith(QLatin1Char('/'))) {
            QVERIFY2(QDir(path).exists(), "no such resource folder");
            return;
        }
        QVERIFY2(QFile::exists(path), "no such resource");
        // A picture must also be readable as one, or its button stays empty.
        if (QImageReader::supportedImageFormats().contains(QFileInfo(path).suffix().toLatin1())) {
            QImageReader reader(path);
            QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
            QVERIFY(!reader.read().isNull());
        }
    }
};

QTEST_MAIN(TestResourcePaths)
#include "tst_resourcepaths.moc"
