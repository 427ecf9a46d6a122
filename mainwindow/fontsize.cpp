#include "mainwindow/fontsize.h"

#include <QtGlobal>

int ClampFontSize(int size)
{
    return qBound(kMinFontSize, size, kMaxFontSize);
}

int StepFontSize(int size, int step)
{
    // In 64 bits: a damaged file can hold sizes at the ends of the int range.
    return int(qBound(qint64(kMinFontSize), qint64(size) + step, qint64(kMaxFontSize)));
}
