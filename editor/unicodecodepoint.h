#pragma once

#include <QString>

class CUnicodeBlock;

// One character of the Basic Multilingual Plane, read from a line of the UCD
// file "UnicodeData.txt", with its simple case mappings and, when
// "CaseFolding.txt" gives one (status F or T), its case folding.
class CUnicodeCodepoint
{
public:
    CUnicodeCodepoint() = default;
    CUnicodeCodepoint(const QString& line, int lineNumber);
    virtual ~CUnicodeCodepoint() = default;
    // Declared so that the virtual destructor does not cost the move operations.
    CUnicodeCodepoint(const CUnicodeCodepoint&) = default;
    CUnicodeCodepoint(CUnicodeCodepoint&&) noexcept = default;
    CUnicodeCodepoint& operator=(const CUnicodeCodepoint&) = default;
    CUnicodeCodepoint& operator=(CUnicodeCodepoint&&) noexcept = default;

    // Reads m_line (15 fields separated by ";"). Returns the code point as a
    // 32-bit value, or -1 when the line has fewer than 14 fields.
    int Parse();
    bool IsInBlock(const CUnicodeBlock& block) const;
    bool IsControl() const;

    QString m_line;
    int m_lineNumber = -1;
    QString m_foldingLine;
    int m_foldingLineNumber = -1;
    quint16 m_code = 0;
    QString m_name;
    quint16 m_upper = 0;
    quint16 m_lower = 0;
    // The upper-case mapping when the file gives no title case.
    quint16 m_title = 0;
    QString m_folding;
    // The Unicode 1.0 name, or the name when there is none.
    QString m_oldName;
};
