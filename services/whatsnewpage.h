#pragma once

#include <QString>
#include <QVariantMap>

// The what's-new page comes from the network, so its pictures are bounded:
// a page with its pictures is some hundred kilobytes and holds a handful of
// pictures, while a text browser lays out each picture in about a
// millisecond, more the more there are (ten thousand took minutes). Far above
// real pages, the page is shown as its text without pictures.
inline constexpr qsizetype kMaxWhatsNewPageChars = 8 * 1024 * 1024;
inline constexpr int kMaxWhatsNewPictures = 100;

// Replaces every src='name' (single quotes, the name at least one character,
// up to the next quote) whose name is a key of resources by
// src='data:image/PNG;base64,<the resource>'; a resource that is not plain
// Base64 stays out, so that it cannot end the attribute. One pass, in time
// linear in the page and its pictures. When the page holds more than
// kMaxWhatsNewPictures <img> elements or replacements, or the result would
// be longer than kMaxWhatsNewPageChars characters, the page comes back
// without any <img> element instead.
QString InsertWhatsNewPictures(const QString& page, const QVariantMap& resources);

// page without its <img> elements (names in any case); a quoted ">" does
// not end an element. Linear in the page.
QString WithoutPictureElements(const QString& page);
