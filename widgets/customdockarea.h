#pragma once

#include <QMainWindow>

// A main window meant as a separate area for docked windows: nested and
// tabbed docks, no menu bar, no central widget, at least 100 pixels high,
// with a red background so that the area is easy to spot.
class CCustomDockArea : public QMainWindow
{
    Q_OBJECT

public:
    explicit CCustomDockArea(QWidget* parent = nullptr);
    ~CCustomDockArea() override;
};
