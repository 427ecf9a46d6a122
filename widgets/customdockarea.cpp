#include "widgets/customdockarea.h"

#include <QGridLayout>

CCustomDockArea::CCustomDockArea(QWidget* parent)
    : QMainWindow(parent, Qt::WindowFlags())
{
    setDockOptions(AnimatedDocks | AllowNestedDocks | AllowTabbedDocks);
    setStyleSheet(QStringLiteral("background-color: red"));
    setMenuBar(nullptr);
    setCentralWidget(nullptr);
    // A main window keeps its own layout: the toolkit refuses this one with a
    // warning. It stays an inert child of the area (made so by hand, since the
    // toolkit drops the parent of a layout it refuses, which would leak it).
    auto* grid = new QGridLayout;
    grid->setParent(this);
    setMinimumHeight(100);
    setLayout(grid);
}

CCustomDockArea::~CCustomDockArea() = default;
