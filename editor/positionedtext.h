#pragma once

#include <QString>

// A piece of document text together with the document position of its first
// character. Used to hand out text taken from the editor and as the two sides
// of a text comparison (CTextDelta::Diff).
class CPositionedText
{
public:
    explicit CPositionedText(const QString& text = QString(), int position = 0);

    const QString& Text() const { return m_text; }
    int Position() const { return m_position; }
    void SetText(const QString& text) { m_text = text; }
    void SetPosition(int position) { m_position = position; }

    // Empty text at position 0.
    void Clear();

    // Whether other starts at or after the end of this text.
    bool EndsBefore(const CPositionedText& other) const;

    // Replaces the part from other's position on by other's text. A negative
    // position of this record takes over other's position first.
    void Overlay(const CPositionedText& other);

private:
    QString m_text;
    int m_position = 0;
};
