#pragma once

#include <QString>

// One line of the UCD file "Blocks.txt": a named range of code points.
class CUnicodeBlock
{
public:
    CUnicodeBlock() = default;
    CUnicodeBlock(const QString& line, int lineNumber);
    virtual ~CUnicodeBlock() = default;
    // Declared so that the virtual destructor does not cost the move operations.
    CUnicodeBlock(const CUnicodeBlock&) = default;
    CUnicodeBlock(CUnicodeBlock&&) noexcept = default;
    CUnicodeBlock& operator=(const CUnicodeBlock&) = default;
    CUnicodeBlock& operator=(CUnicodeBlock&&) noexcept = default;

    // Reads m_line ("Start..End; Name"). Returns the last code point as a
    // 32-bit value (blocks of the higher planes give values above 0xFFFF,
    // which the caller drops), or -1 when the line has fewer than three parts.
    int Parse();
    bool Contains(uint code) const { return m_first <= code && code <= m_last; }

    QString m_line;
    int m_lineNumber = -1;
    quint16 m_first = 0;
    quint16 m_last = 0;
    QString m_name;
};
