// The material list with a large materials file, offscreen:
// - a mode switch: "Heat transfer" and "Heat conduction" in turn, each of which lists the
//   materials of the mode and shows the chosen material's constants;
// - opening the list: the popup shown and drawn, in "Heat transfer".
// One switch or one opening per iteration, so the median is that of single ones.
// Goals: a switch in at most 5 ms with 10,000 materials and 50 ms with 1,000,000; opening the
// list in at most 100 ms with 1,000,000.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <string>

#include "app/kalorium_main.h"
#include "bench/startup/generated_materials.h"

namespace {

bool WriteGeneratedMaterials(const QString& path, int count) {
    const std::string text = kalorium::GeneratedMaterialsText(count);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size());
}

// The window reads materials.txt from the current folder while it is created; the text written
// is gone by then.
std::unique_ptr<TfKalorium> WindowWithGeneratedMaterials(int count) {
    QTemporaryDir folder;
    if (!WriteGeneratedMaterials(folder.filePath(QStringLiteral("materials.txt")), count)) {
        return nullptr;
    }
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    auto window = std::make_unique<TfKalorium>();
    QDir::setCurrent(previous);
    window->show();
    QApplication::processEvents();
    return window;
}

// One shown window at a time: the one for the last count asked for. It goes before the
// application does.
std::unique_ptr<TfKalorium> shownWindow;

TfKalorium* Window(int count) {
    static int windowCount = -1;
    if (windowCount != count) {
        shownWindow.reset();
        shownWindow = WindowWithGeneratedMaterials(count);
        windowCount = count;
    }
    return shownWindow.get();
}

QAction* Command(TfKalorium* window, const char* name) {
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

void BM_ModeSwitch(benchmark::State& state) {
    TfKalorium* window = Window(static_cast<int>(state.range(0)));
    if (window == nullptr) {
        state.SkipWithError("cannot write the materials file");
        return;
    }
    const std::array commands{Command(window, "mCalcTransfer"), Command(window, "mCalcConduction")};
    static int switches = 0;
    for (auto _ : state) {
        commands[switches++ % 2]->trigger();
    }
    state.counters["listed"] =
        window->findChild<QComboBox*>(QStringLiteral("cobMaterial"))->count();
}

void BM_OpenMaterialList(benchmark::State& state) {
    TfKalorium* window = Window(static_cast<int>(state.range(0)));
    if (window == nullptr) {
        state.SkipWithError("cannot write the materials file");
        return;
    }
    Command(window, "mCalcTransfer")->trigger();
    auto* list = window->findChild<QComboBox*>(QStringLiteral("cobMaterial"));
    for (auto _ : state) {
        list->showPopup();
        // Drawn, not only placed: the popup paints its visible items.
        list->view()->window()->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        list->hidePopup();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["listed"] = list->count();
}

// Both with 10,000 and 1,000,000 materials; each run is one switch or one opening, so that the
// median is that of single ones.
void MaterialCounts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10000)
        ->Arg(1000000)
        ->Iterations(1)
        ->Repetitions(21)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_ModeSwitch)->Apply(MaterialCounts);
BENCHMARK(BM_OpenMaterialList)->Apply(MaterialCounts);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shownWindow.reset();
    return 0;
}
