#include "presets/settingsjsonwriter.h"

#include <QLocale>
#include <QVariantList>

#include <cmath>

namespace {

constexpr char kLineBreak[] = "\r\n";

class CWriter
{
public:
    CWriter(QByteArray* out, qsizetype maxBytes, qint64 maxValues)
        : m_out(out)
        , m_maxBytes(maxBytes)
        , m_maxValues(maxValues)
    {
    }

    void WriteValue(const QVariant& value, int depth, bool inArray);
    // The text went beyond a limit (bytes or values); nothing more is written.
    bool IsOverLimit() const { return m_out->size() > m_maxBytes || m_values > m_maxValues; }

private:
    void WriteIndent(int levels);
    void WriteObject(const QVariantMap& map, int depth, bool inArray);
    void WriteArray(const QVariantList& list, int depth);
    void WriteString(const QString& text);
    // The text as UTF-8 with the seven escapes, without quotation marks.
    void WriteUtf8(QStringView text);
    void WriteDouble(double number);

    QByteArray* m_out;
    qsizetype m_maxBytes;
    qint64 m_maxValues;
    // Members and elements written so far.
    qint64 m_values = 0;
};

void CWriter::WriteIndent(int levels)
{
    if (levels > 0)
        m_out->append(2 * levels, ' ');
}

void CWriter::WriteObject(const QVariantMap& map, int depth, bool inArray)
{
    m_out->append(kLineBreak);
    WriteIndent(depth - 1);
    m_out->append("{ ");
    bool first = true;
    for (auto it = map.cbegin(); it != map.cend() && !IsOverLimit(); ++it) {
        ++m_values;
        if (!first)
            m_out->append(", ");
        first = false;
        WriteString(it.key());
        m_out->append(" : ");
        WriteValue(it.value(), depth + 1, false);
    }
    if (inArray) {
        m_out->append(" }");
        return;
    }
    m_out->append(kLineBreak);
    WriteIndent(depth - 1);
    m_out->append('}');
}

void CWriter::WriteArray(const QVariantList& list, int depth)
{
    m_out->append(kLineBreak);
    WriteIndent(depth - 1);
    m_out->append("[ ");
    bool first = true;
    for (auto it = list.cbegin(); it != list.cend() && !IsOverLimit(); ++it) {
        ++m_values;
        if (!first)
            m_out->append(", ");
        first = false;
        WriteValue(*it, depth + 1, true);
    }
    m_out->append(kLineBreak);
    WriteIndent(depth - 1);
    m_out->append(']');
    m_out->append(kLineBreak);
    m_out->append(' ');
    WriteIndent(depth - 3);
}

void CWriter::WriteString(const QString& text)
{
    m_out->append('"');
    if (text.isValidUtf16()) {
        WriteUtf8(text);
    } else {
        // UTF-8 has no form for an unpaired surrogate (the parser makes one
        // from an escape such as \ud800); it is written as that escape, so
        // that it reads back as the same value instead of "?".
        qsizetype run = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                ++i;
                continue;
            }
            if (!c.isSurrogate())
                continue;
            WriteUtf8(QStringView(text).mid(run, i - run));
            m_out->append("\\u");
            m_out->append(QByteArray::number(c.unicode(), 16));
            run = i + 1;
        }
        WriteUtf8(QStringView(text).mid(run));
    }
    m_out->append('"');
}

void CWriter::WriteUtf8(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    const char* begin = utf8.constData();
    const char* const end = begin + utf8.size();
    // Copy runs of plain bytes in one piece; only seven characters are escaped.
    const char* run = begin;
    for (const char* p = begin; p != end; ++p) {
        char escaped = 0;
        switch (*p) {
        case '\\': escaped = '\\'; break;
        case '"': escaped = '"'; break;
        case '\b': escaped = 'b'; break;
        case '\f': escaped = 'f'; break;
        case '\n': escaped = 'n'; break;
        case '\r': escaped = 'r'; break;
        case '\t': escaped = 't'; break;
        default: continue;
        }
        m_out->append(run, p - run);
        m_out->append('\\');
        m_out->append(escaped);
        run = p + 1;
    }
    m_out->append(run, end - run);
}

void CWriter::WriteDouble(double number)
{
    if (!std::isfinite(number)) {
        // JSON has no spelling for these; "inf" would make the whole file unreadable.
        m_out->append("null");
        return;
    }
    // Qt's number formatting ignores the C locale, which the application sets
    // from the environment (a decimal comma would break the file).
    QByteArray text = QByteArray::number(number, 'g', 6);
    // Qt drops the sign of negative zero, which %g keeps.
    if (number == 0 && std::signbit(number))
        text = "-0";
    else if (text.toDouble() != number)
        text = QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    m_out->append(text);
    if (!text.contains('.') && !text.contains('e'))
        m_out->append(".0");
}

void CWriter::WriteValue(const QVariant& value, int depth, bool inArray)
{
    if (IsOverLimit())
        return;
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
        WriteObject(value.toMap(), depth, inArray);
        return;
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        WriteArray(value.toList(), depth);
        return;
    case QMetaType::QString:
        WriteString(value.toString());
        return;
    case QMetaType::Bool:
        m_out->append(value.toBool() ? "true" : "false");
        return;
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        m_out->append(QByteArray::number(value.toLongLong()));
        return;
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        m_out->append(QByteArray::number(value.toULongLong()));
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        WriteDouble(value.toDouble());
        return;
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        m_out->append("null");
        return;
    default:
        break;
    }
    // Anything else that code put into the map: its text, or null.
    if (value.canConvert<QString>() && !value.isNull())
        WriteString(value.toString());
    else
        m_out->append("null");
}

} // namespace

QByteArray SettingsMapToJson(const QVariantMap& root, qsizetype sizeHint, qsizetype maxBytes, qint64 maxValues)
{
    QByteArray out;
    out.reserve(qMin(maxBytes, qMax<qsizetype>(64 * 1024, sizeHint + sizeHint / 16)));
    CWriter writer(&out, maxBytes, maxValues);
    writer.WriteValue(QVariant(root), 1, false);
    return writer.IsOverLimit() ? QByteArray() : out;
}
