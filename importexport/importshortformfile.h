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
    // ImportFile on the stored path.
    bool ImportStoredFile(CShortforms* out, Parser parse) const;

private:
    QString m_fileName;
};
