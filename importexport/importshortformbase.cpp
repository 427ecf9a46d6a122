#include "importexport/importshortformbase.h"

#include <QFile>

CImportShortformBase::~CImportShortformBase() = default;

bool CImportShortformBase::IsInstalled() const
{
    return false;
}

QStringList CImportShortformBase::GetUsers() const
{
    return {};
}

QStringList CImportShortformBase::GetLists(const QString& /*user*/) const
{
    return {};
}

bool CImportShortformBase::Import(CShortforms* /*out*/, const QString& /*user*/, const QString& /*list*/) const
{
    return false;
}

bool CImportShortformBase::ReadWholeFile(const QString& path, QByteArray* bytes)
{
    // A reader whose file was never set has an empty path: nothing to open.
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool CImportShortformBase::IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}
