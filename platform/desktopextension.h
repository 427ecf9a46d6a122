#pragma once

// Extends the desktop onto a second screen or beamer, for the offer the main
// window makes when it finds one screen only. Linux has no tool that does
// this for every desktop, so the call reports failure and the user is left
// with the hint to extend the desktop by hand. Tests replace it to count calls.
// A tool run here must go through QProcess::startDetached(program, arguments),
// never through a shell string.
class CDesktopExtension
{
public:
    virtual ~CDesktopExtension();

    // The real one, for callers given none.
    static CDesktopExtension* Default();

    // True when a tool to extend the desktop was started.
    virtual bool Extend();
};
