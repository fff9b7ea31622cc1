// Drawing the printed week into a PDF, beside a PDF of one empty page: what
// the week itself costs on top of starting and finishing a document.

#include "full_week.h"
#include "nutrition/meal_record.h"
#include "nutrition/real48.h"
#include "planner/menu_page.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using benchsupport::FullWeek;

// The device a print job gets: 300 dpi, Letter, PDF output.
void SetUp(QPdfWriter& printer) {
    printer.setResolution(300);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

void Print(benchmark::State& state, bool drawWeek) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("menu.pdf"));
    const nutrition::WeeklyMenu full = FullWeek();
    for (auto _ : state) {
        nutrition::WeeklyMenu week = full;
        QPdfWriter printer(file);
        SetUp(printer);
        QPainter painter(&printer);
        if (drawWeek) {
            planner::DrawMenuPage(painter, printer.width(), printer.height(), "Weekly Menu", week);
        }
        painter.end();
    }
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(file).size());
}

void BM_EmptyPagePdf(benchmark::State& state) {
    Print(state, false);
}
BENCHMARK(BM_EmptyPagePdf)->Unit(benchmark::kMillisecond);

void BM_FullWeekPdf(benchmark::State& state) {
    Print(state, true);
}
BENCHMARK(BM_FullWeekPdf)->Unit(benchmark::kMillisecond);

} // namespace
