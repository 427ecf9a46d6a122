/*
 * Stores a path, checked only for being a file, that ImportStoredFile later reads through
 * ImportFile.
 */
#include "importexport/importshortformfile.h"

#include <QFileInfo>

bool CImportShortformFile::SetFileName(const QString& path)
{
    m_fileName = path;
    return QFileInfo(path).isFile();
}

bool CImportShortformFile::ImportStoredFile(CShortforms* out, Parser parse) const
{
    return ImportFile(m_fileName, out, parse);
}
