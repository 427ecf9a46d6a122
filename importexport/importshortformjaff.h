#pragma once

#include "importexport/importshortformbase.h"

// The reader for the product Jaff: it can tell whether Jaff is installed and
// who the Windows user is, but has no lists and reads none. Nothing creates
// it yet.
class CImportShortformJaff : public CImportShortformBase
{
public:
    // Installed when the registry has Jaff's application key with the subkey "shell".
    bool IsInstalled() const override;
    // One name: the Windows user, as for Word.
    QStringList GetUsers() const override;

    // Jaff's folder as Windows writes it, with a trailing backslash: a fixed
    // path, not looked up, so the same whether Jaff is installed or not.
    QString GetInstallFolder() const;
};
