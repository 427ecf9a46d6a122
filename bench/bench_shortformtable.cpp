// Filling and editing the list table with long lists.
#include "bench/benchsupport.h"
#include "listpanes/shortformtable.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include <benchmark/benchmark.h>

namespace {

// Realistic abbreviations: short letter groups with long forms of a few words.
CShortforms MakeList(int count)
{
    CShortforms list;
    for (int i = 0; i < count; ++i) {
        const QString key = QStringLiteral("k%1x").arg(i, 6, 36, QLatin1Char('0'));
        list.insert(key, QStringLiteral("long form number %1 with some words").arg(i));
    }
    return list;
}

void BM_FillShortformTable(benchmark::State& state)
{
    CShortforms list = MakeList(int(state.range(0)));
    QTableWidget table;
    table.resize(400, 600);
    // A shown table, as in the pane: the rows are also laid out and painted.
    table.setFocusPolicy(Qt::NoFocus);
    table.show();
    for (auto _ : state) {
        FillShortformTable(&list, &table, state.range(1) != 0);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillShortformTable)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"entries", "readOnly"})
    ->Unit(benchmark::kMillisecond);

// One rename as the user's commit of a cell runs it: the entry in the middle
// moves to the top and back again. The table redraws the touched rows only.
void BM_RenameOneEntry(benchmark::State& state)
{
    CShortforms list = MakeList(int(state.range(0)));
    CShortformTable table;
    table.resize(400, 600);
    table.SetShortforms(&list);
    // Gaining the focus would make the first cell current and open its
    // editor, and every redraw would then wait for that editor to close.
    table.setFocusPolicy(Qt::NoFocus);
    table.show();
    QCoreApplication::processEvents();
    for (const QLineEdit* editor : table.viewport()->findChildren<QLineEdit*>()) {
        if (editor->isVisible())
            state.SkipWithError("a cell editor stayed open");
    }
    const int middle = int(list.size() / 2);
    const QString key = table.item(middle, 0)->text();
    const QString topKey = QStringLiteral("0") + key;
    bool atTop = false;
    for (auto _ : state) {
        if (atTop)
            table.item(0, 0)->setText(key);
        else
            table.item(middle, 0)->setText(topKey);
        atTop = !atTop;
        QCoreApplication::processEvents();
    }
    const int row = atTop ? 0 : middle;
    if (list.size() != state.range(0) || table.rowCount() != list.size() + 1
        || table.item(row, 0)->text() != (atTop ? topKey : key))
        state.SkipWithError("the table does not show the list after the renames");
}
BENCHMARK(BM_RenameOneEntry)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication>(argc, argv);
}
