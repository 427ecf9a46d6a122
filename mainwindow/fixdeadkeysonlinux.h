#pragma once

// Kept on main's stack for the whole run. It has nothing to do here: the xcb
// platform composes dead keys itself.
class CFixDeadkeysOnLinux
{
public:
    virtual ~CFixDeadkeysOnLinux() = default;
};
