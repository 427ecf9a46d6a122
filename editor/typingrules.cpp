#include "editor/typingrules.h"

namespace {

bool IsLowerCaseLetter(QChar c)
{
    return c.category() == QChar::Letter_Lowercase;
}

// White space for the capital rules: U+0009..U+000D and the separator
// categories. QChar::isSpace also counts U+0085 (a control character), which
// must not carry a pending capital over.
bool IsWhiteSpace(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x09 && u <= 0x0D)
        return true;
    switch (c.category()) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

void CTypingRules::SetOptions(bool atLineStart, bool afterPunctuation)
{
    m_atLineStart = atLineStart;
    m_afterPunctuation = afterPunctuation;
}

bool CTypingRules::IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

bool CTypingRules::StepKey(int key, const QString& text)
{
    if (IsModifierKey(key))
        return false;
    return Step(text);
}

bool CTypingRules::Step(const QString& text)
{
    if (text.size() != 1) {
        m_lineState = 0;
        m_punctuationState = 0;
        return false;
    }
    const QChar c = text.at(0);
    bool due = false;
    if (m_atLineStart)
        due = StepLineStart(c);
    else
        m_lineState = 0;
    if (m_afterPunctuation)
        due = StepPunctuation(c) || due;
    else
        m_punctuationState = 0;
    return due;
}

// 0: nothing pending; 1: a line break was typed, white space may follow.
bool CTypingRules::StepLineStart(QChar c)
{
    if (m_lineState == 0) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            m_lineState = 1;
        return false;
    }
    if (IsWhiteSpace(c))
        return false;
    m_lineState = 0;
    return IsLowerCaseLetter(c);
}

// 0: nothing pending; 1: after ".", "?" or "!" (and quotation marks);
// 2: white space followed.
bool CTypingRules::StepPunctuation(QChar c)
{
    switch (m_punctuationState) {
    case 0:
        if (c == QLatin1Char('.') || c == QLatin1Char('?') || c == QLatin1Char('!'))
            m_punctuationState = 1;
        return false;
    case 1:
        if (c != QLatin1Char('"'))
            m_punctuationState = IsWhiteSpace(c) ? 2 : 0;
        return false;
    default:
        if (IsWhiteSpace(c))
            return false;
        m_punctuationState = 0;
        return IsLowerCaseLetter(c);
    }
}
