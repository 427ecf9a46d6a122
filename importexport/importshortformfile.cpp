#include "importexport/importshortformfile.h"

#include <QFileInfo>

bool CImportShortformFile::SetFileName(const QString& path)
{
    m_fileName = path;
    return QFileInfo(path).isFile();
}

bool CImportShortformFile::ReadStoredFile(QByteArray* bytes) const
{
    return ReadWholeFile(m_fileName, bytes);
}
