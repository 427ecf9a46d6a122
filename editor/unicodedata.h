#pragma once

#include "editor/unicodeblock.h"
#include "editor/unicodecodepoint.h"

#include <QFile>
#include <QList>

// The Unicode blocks and the characters of the Basic Multilingual Plane that
// the special-symbol dialog offers, read from the UCD files "Blocks.txt",
// "UnicodeData.txt" and "CaseFolding.txt". The owner sets the three file
// names and calls the loaders once, in the order blocks, characters,
// foldings; the lists then stay unchanged (a second load would append).
// Both lists are in file order, so the characters are sorted by code point.
// Control characters, the characters between the first and last lines of a
// range (CJK ideographs, Hangul syllables, ...) and everything above U+FFFF
// are not held.
class CUnicodeData
{
public:
    CUnicodeData() = default;
    virtual ~CUnicodeData() = default;

    void SetUnicodeDataFileName(const QString& fileName) { m_unicodeDataFile.setFileName(fileName); }
    void SetBlocksFileName(const QString& fileName) { m_blocksFile.setFileName(fileName); }
    void SetCaseFoldingFileName(const QString& fileName) { m_caseFoldingFile.setFileName(fileName); }

    // Each returns 0 when its file cannot be opened, minus the line number of
    // the first line that cannot be parsed (or, for the foldings, applied),
    // else the number of blocks held, of characters held, or of foldings
    // stored. The foldings need the characters loaded first.
    int LoadBlocks();
    int LoadUnicodeData();
    int LoadCaseFolding();

    // The index of the character record with that code, or -1.
    int IndexOfCodepoint(quint16 code) const;
    // The index of the first block whose range holds the code, or -1.
    int BlockIndexOf(quint16 code) const;
    // True when the code lies in a block and has a record; then blockIndex
    // is that block and position the code's place among the block's held
    // characters, from 0. blockIndex is -1 when no block holds the code.
    bool FindCodepoint(quint16 code, int* blockIndex, int* position) const;

    const QList<CUnicodeBlock>& Blocks() const { return m_blocks; }
    const QList<CUnicodeCodepoint>& Codepoints() const { return m_codepoints; }

private:
    QFile m_unicodeDataFile;
    QFile m_blocksFile;
    QFile m_caseFoldingFile;
    QList<CUnicodeCodepoint> m_codepoints;
    QList<CUnicodeBlock> m_blocks;
};
