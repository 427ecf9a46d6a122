#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The pane's text as OpenDocument text (ODF 1.2): A4 with one-centimetre
// margins, Arial 12 pt, one paragraph per line of the text. Every character
// that XML can hold is written so that OpenDocument readers read it back as
// it was: a blank that readers would drop or merge with the next one (at the
// start or end of a paragraph or beside a tab or line break, and the second
// and further blanks of a run) is written as <text:s>, a tab as <text:tab>,
// a line break (mainwindow/documentbreaks.h) as <text:line-break>, and a
// paragraph end as the start of a new paragraph. The
// characters that XML cannot hold at all (the other control characters,
// U+FFFE, U+FFFF and unpaired surrogates) are left out: the caller tells the
// user first.

// The characters of text that OpenDocument text cannot hold, each once, in
// the order they first appear.
QList<char32_t> CharactersOpenDocumentCannotHold(const QString& text);

// "U+0001, U+FFFE": characters named as Unicode writes them, at most
// maxNamed of them, with ", …" when there are more.
QString NameCharacters(const QList<char32_t>& characters, int maxNamed);

// content.xml of the text.
QByteArray OpenDocumentContent(const QString& text);

// The whole .odt file: the package with mimetype, content, styles and
// manifest, its entries dated modified.
QByteArray OpenDocumentTextPackage(const QString& text, const QDateTime& modified);
