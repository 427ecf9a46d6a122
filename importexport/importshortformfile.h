#pragma once

#include "importexport/importshortformbase.h"

// A reader of one file that the user names or the wizard found: the path is
// kept as given and read only when Import runs.
class CImportShortformFile : public CImportShortformBase
{
public:
    // Stores the path that Import reads (also one that does not exist) and
    // tells whether it names an existing file; a folder is not one.
    bool SetFileName(const QString& path);

protected:
    // The stored file's bytes, read raw; false when it cannot be read.
    bool ReadStoredFile(QByteArray* bytes) const;

private:
    QString m_fileName;
};
