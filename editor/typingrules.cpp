#include "editor/typingrules.h"

#include "editor/wordchars.h"

#include <algorithm>

bool ContainsNonBoundary(const QString& text)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i <= size; ++i) {
        const bool before = i > 0 && IsWordChar(text.at(i - 1));
        const bool after = i < size && IsWordChar(text.at(i));
        if (before == after)
            return true;
    }
    return false;
}

bool IsWordEnd(const QString& text, Qt::KeyboardModifiers modifiers)
{
    if (text.size() != 1 || (modifiers & Qt::ControlModifier))
        return false;
    const char16_t c = text.at(0).unicode();
    if (c == 0x08 || c == 0x1B || c == 0x7F || (c >= 0x1C && c <= 0x1F))
        return false;
    return ContainsNonBoundary(text);
}

bool IsLowerCaseLetter(QChar c)
{
    return c.category() == QChar::Letter_Lowercase;
}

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

bool StepLineStartRule(bool on, int& state, const QString& text)
{
    if (!on || text.size() != 1) {
        state = 0;
        return false;
    }
    const QChar c = text.at(0);
    if (state == 0) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            state = 1;
        return false;
    }
    if (IsWhiteSpace(c))
        return false;
    state = 0;
    return IsLowerCaseLetter(c);
}

bool StepPunctuationRule(bool on, int& state, const QString& text)
{
    if (!on || text.size() != 1) {
        state = 0;
        return false;
    }
    const QChar c = text.at(0);
    switch (state) {
    case 0:
        if (c == QLatin1Char('.') || c == QLatin1Char('?') || c == QLatin1Char('!'))
            state = 1;
        return false;
    case 1:
        if (c != QLatin1Char('"'))
            state = IsWhiteSpace(c) ? 2 : 0;
        return false;
    default:
        if (IsWhiteSpace(c))
            return false;
        state = 0;
        return IsLowerCaseLetter(c);
    }
}

bool IsModifierKey(int key)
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

bool IsAltTypedKey(const QString& text, Qt::KeyboardModifiers modifiers)
{
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::GroupSwitchModifier)))
        return false;
    const QList<uint> codePoints = text.toUcs4();
    return !codePoints.isEmpty()
        && std::all_of(codePoints.cbegin(), codePoints.cend(), [](uint c) { return QChar::isPrint(char32_t(c)); });
}
