#pragma once

#include <QString>

// Which interfaces an enumeration keeps. Ids of 0 and empty strings match
// anything; the first string is compared with indexed string 2, the second
// with the product field. Of the selector only the low 8 bits count, as a
// signed value: a negative one sets no restriction, any other matches nothing.
struct CUsbHidFilter
{
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString firstString;
    QString secondString;
    int selector = 0;
};
