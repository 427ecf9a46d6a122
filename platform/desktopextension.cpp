/*
 * Hands out one shared extension, whose Extend always reports that no tool was started.
 */
#include "platform/desktopextension.h"

CDesktopExtension::~CDesktopExtension() = default;

CDesktopExtension* CDesktopExtension::Default()
{
    static CDesktopExtension extension;
    return &extension;
}

bool CDesktopExtension::Extend()
{
    return false;
}
