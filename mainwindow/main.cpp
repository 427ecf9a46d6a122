#include "editor/autocorrectedit.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Until the main window exists, the main editor alone is the window.
    CAutoCorrectEdit editor;
    editor.resize(900, 600);
    editor.show();
    return app.exec();
}
