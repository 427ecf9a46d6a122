#pragma once

#include <QByteArray>
#include <QVariantMap>

#include <limits>

// Writes a settings root map in the settings file's own layout: UTF-8 without
// byte-order mark, CR LF line breaks, every object on a new line indented two
// spaces per level with its members on that line joined by ", ", keys in
// ascending UTF-16 order. The same map always gives the same bytes.
//
// Strings escape only backslash, quotation mark, \b, \f, \n, \r and \t; every
// other character is written as raw UTF-8, except an unpaired surrogate, which
// UTF-8 cannot hold: it is written as its \uXXXX escape. Integers stay integers; a
// floating-point number uses %g with 6 significant digits when that reads back
// as the same value, and the shortest exact form otherwise, so numbers that
// other products put into the file are never changed.
// sizeHint (bytes) avoids regrowing the buffer, e.g. the size of the last file written.
// The layout indents every level by twice its depth, so deeply nested values
// take far more room written than read. When the text would grow beyond
// maxBytes, or hold more than maxValues values (members of objects and
// elements of arrays, at every depth), writing stops there and the result is
// empty (a written map never is).
QByteArray SettingsMapToJson(const QVariantMap& root, qsizetype sizeHint = 0,
                             qsizetype maxBytes = std::numeric_limits<qsizetype>::max(),
                             qint64 maxValues = std::numeric_limits<qint64>::max());
