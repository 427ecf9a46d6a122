/*
 * Decides, from the text of one key at a time, whether the key ends a word and whether a capital
 * is due, using the word and white-space tests of wordchars. The two step rules keep an int state
 * that the caller holds between keys. State 0 waits for a trigger. Higher states let only white
 * space and opening marks pass until some other character ends the wait. A text longer than one
 * unit, or a rule switched off, resets the state to 0.
 */
#include "editor/typingrules.h"

#include "editor/wordchars.h"

#include <algorithm>

bool ContainsNonBoundary(const QString& text)
{
    // With the text's ends counting as non-word, every run of either kind must
    // be one character, and the first and the last a word character.
    if (text.isEmpty())
        return true;
    qsizetype last = 0;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = WordRunEnd(text, start);
        // A run of two units passes only as one surrogate pair, so "ab" is one run of two and
        // gives true, and so does ", ".
        if (!IsOneCharacter(QStringView(text).mid(start, end - start)))
            return true;
        last = start;
        start = end;
    }
    return !IsWordCharAt(text, 0) || !IsWordCharAt(text, last);
}

bool IsWordEnd(const QString& text, Qt::KeyboardModifiers modifiers)
{
    if (!IsOneCharacter(text) || (modifiers & Qt::ControlModifier))
        return false;
    const char16_t c = text.at(0).unicode();
    // After the length test the text is not empty; for a surrogate pair c is the high half, which
    // matches none of these codes.
    if (c == 0x08 || c == 0x1B || c == 0x7F || (c >= 0x1C && c <= 0x1F))
        return false;
    // On one character this is true exactly when it is no word character: "," gives true, "a"
    // gives false.
    return ContainsNonBoundary(text);
}

bool IsLowerCaseLetter(QChar c)
{
    return c.category() == QChar::Letter_Lowercase;
}

bool IsOpeningMark(QChar c)
{
    switch (c.category()) {
    case QChar::Punctuation_Open:
    case QChar::Punctuation_InitialQuote:
        return true;
    default:
        return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QChar(0x00BF) || c == QChar(0x00A1);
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
    // In state 1, further line breaks, blanks and marks such as "«" keep the rule waiting, and the
    // first other character ends the wait whether or not it is a letter.
    if (IsWhiteSpace(c) || IsOpeningMark(c))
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
        // In state 1 a straight double quote keeps the sentence end pending, so for ".\" a" the
        // space reaches state 2; a second "." returns to 0.
        if (c != QLatin1Char('"'))
            state = IsWhiteSpace(c) ? 2 : 0;
        return false;
    default:
        if (IsWhiteSpace(c) || IsOpeningMark(c))
            return false;
        state = 0;
        return IsLowerCaseLetter(c);
    }
}

bool StepTextStartRule(bool& due, bool atLineStart, const QString& text)
{
    if (!due)
        return false;
    if (atLineStart && text.size() == 1 && IsOpeningMark(text.at(0)))
        return false;
    // Away from a line start the due capital is dropped and false returned.
    due = false;
    return atLineStart;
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
    // Tested per code point, so a surrogate pair counts as one printable character; an empty text
    // gives false.
    const QList<uint> codePoints = text.toUcs4();
    return !codePoints.isEmpty()
        && std::all_of(codePoints.cbegin(), codePoints.cend(), [](uint c) { return QChar::isPrint(char32_t(c)); });
}
